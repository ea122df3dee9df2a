#pragma once
// The application object: starts the front end and owns the forms, runs the event loop until the
// main form closes, and shows exceptions.

#include <functional>
#include <vector>

#include "widgets/exception.h"
#include "widgets/form.h"
#include "widgets/frontend.h"

class TApplication {
public:
    // Starts the front end: the toolkit's application unless one exists already (as in tests),
    // known to the system by the program's identity.
    TApplication(int& argc, char** argv, const frontend::Identity& identity = {});
    // An application with no name of its own, for tests.
    TApplication();
    // Destroys the forms, newest first; each runs its OnDestroy while still whole.
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Prepares nothing: the front end is ready once the constructor has started it.
    void Initialize() {}

    // Creates a form of class T, stores it in form and runs its OnCreate. The first form
    // created is the main form: closing it ends Run; the others belong to it. When the
    // application destroys the form, form is set back to null.
    template <class T> void CreateForm(T*& form) {
        form = new T();
        Adopt(form, [&form] { form = nullptr; });
        form->DoCreate();
    }

    // Shows the main form and processes events until it closes.
    void Run();
    // Handles the events waiting now (painting, timer ticks, input to a modal window) and returns;
    // for long work done in the event handlers' thread.
    void ProcessMessages();
    // Ends Run.
    void Terminate();
    // Shows the exception's message in the error box.
    void ShowException(const std::exception& e);

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

private:
    void Adopt(TForm* form, std::function<void()> forget);

    std::vector<TForm*> forms_;
    std::vector<std::function<void()>> forget_; // clears the variable of each form
};

extern TApplication* Application;
