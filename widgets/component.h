#pragma once
// Ownership of the window's parts: a component owns the components created with it as owner and
// destroys them, newest first, when it is destroyed itself. A component destroyed before its owner
// leaves the owner's list, so that the owner does not destroy it again.

#include <vector>

class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // How many components this one owns now.
    int ComponentCount() const { return static_cast<int>(components_.size()); }

protected:
    // Destroys the owned components now; a destructor that must outlive its parts calls it first.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};
