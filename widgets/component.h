#pragma once
// Ownership of the window's parts: a component owns the components created with it as owner and
// destroys them, newest first, when it is destroyed itself.

#include <vector>

class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

protected:
    // Destroys the owned components now; a destructor that must outlive its parts calls it first.
    void DestroyComponents();

private:
    std::vector<TComponent*> components_;
};
