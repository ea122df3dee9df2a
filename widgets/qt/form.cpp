/*
 * Each form drives a QDialog subclass that holds an optional menu bar above a client widget, where
 * the controls sit. Resize, show, close and Esc events enter through the dialog, which hands them
 * to the form's Layout, Centre, Closing and CancelKey. Show, ShowModal and BeginModal all run
 * PrepareShowing first; ShowModal then blocks in the dialog's own loop, while BeginModal returns
 * at once and is undone by EndModal. The outcome of a modal showing is kept in modal_result_,
 * which SetModalResult and Closing write.
 */
#include "widgets/form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "widgets/application.h"
#include "widgets/control.h"
#include "widgets/handler_guard.h"
#include "widgets/menu.h"
#include "widgets/qt/native.h"
#include "widgets/qt/owned_window.h"

// QDialog gives the modal loop, the default button on Enter and Esc; the form decides what
// closing and Esc mean.
struct TForm::Impl : public QDialog {
public:
    explicit Impl(TForm* form) : client(new QWidget(this)), form_(form) {}

    QWidget* client;
    QMenuBar* menu = nullptr;

protected:
    // Layout runs before the handler, so OnResize sees the client area at its new size.
    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        form_->Layout();
        run_handler(form_->OnResize);
    }
    // The frame is known only once the window is shown: the centring is done again with it.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        form_->Centre();
    }
    // QDialog's own closeEvent would call reject(), which here stands for the Esc key, so it is
    // not called.
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        form_->Closing();
    }

public:
    void reject() override { form_->CancelKey(); }

private:
    TForm* form_;
};

namespace {

// A window that belongs to another keeps the flags of one.
void set_window_flags(QWidget* window, Qt::WindowFlags flags) {
    window->setWindowFlags(has_owner(window) ? owned_window_flags(flags) : flags);
}

} // namespace

TForm::TForm() : TComponent(nullptr), window_(new Impl(this)) {
    window_->setWindowFlags(Qt::Window);
    SetBorderStyle(bsSizeable);
}

// Deleting the window also deletes its child widgets, so the components go first.
TForm::~TForm() {
    DestroyComponents();
    delete window_;
}

void TForm::SetCaption(const std::string& caption) {
    window_->setWindowTitle(QString::fromStdString(caption));
}

std::string TForm::Caption() const {
    return window_->windowTitle().toStdString();
}

int TForm::MenuHeight() const {
    return window_->menu != nullptr ? window_->menu->sizeHint().height() : 0;
}

// The size asked for leaves out the menu bar: a height of 300 with a bar 20 high makes the window
// 320. A hidden window gets no resize event until it is shown, hence the direct call to Layout.
void TForm::SetClientSize(int width, int height) {
    const int outer_height = height + MenuHeight();
    if (border_style_ == bsDialog) {
        window_->setFixedSize(width, outer_height);
    } else {
        window_->resize(width, outer_height);
    }
    Layout();
}

int TForm::ClientWidth() const {
    return window_->client->width();
}
int TForm::ClientHeight() const {
    return window_->client->height();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    border_style_ = style;
    if (style == bsDialog) {
        set_window_flags(window_, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        // Pins both the minimum and the maximum to the current size; the other branch has to lift
        // both limits again, or the window could not be resized.
        window_->setFixedSize(window_->size());
    } else {
        set_window_flags(window_, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::SetPosition(TPosition position) {
    position_ = position;
}

// The windows were laid out for a narrow sans-serif face; where it is missing, narrow faces of
// similar width keep the texts inside their controls.
void TForm::SetFont(const std::string& name, int height) {
    static const bool substituted = [] {
        QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans",
                                                     "Arimo", "DejaVu Sans Condensed"});
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromStdString(name));
    // The sign of the height is dropped: -11 and 11 both give 11 pixels.
    font.setPixelSize(height < 0 ? -height : height);
    window_->setFont(font);
}

// Links neighbours in pairs: A, B, C gives A to B, then B to C. The list is kept because
// PrepareShowing focuses its first control when nothing has the focus yet.
void TForm::SetTabOrder(std::initializer_list<TControl*> controls) {
    tab_order_.assign(controls.begin(), controls.end());
    for (std::size_t k = 1; k < tab_order_.size(); ++k) {
        QWidget::setTabOrder(qt_widget(tab_order_[k - 1]), qt_widget(tab_order_[k]));
    }
}

void TForm::Centre() {
    if (position_ != poScreenCenter || centred_) {
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window_->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window_->move(frame.topLeft());
    }
    // Stays false while the window is hidden, so showEvent centres once more with the real frame;
    // from then on the window keeps the place the user gives it.
    centred_ = window_->isVisible();
}

void TForm::PrepareShowing() {
    Centre();
    if (window_->focusWidget() == nullptr && !tab_order_.empty()) {
        qt_widget(tab_order_.front())->setFocus();
    }
}

void TForm::Show() {
    PrepareShowing();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

int TForm::ShowModal() {
    PrepareShowing();
    modal_result_ = mrNone;
    modal_ = true;
    // Returns once done() has run, from SetModalResult or Closing. Its own return value is not
    // needed, as modal_result_ holds the answer.
    window_->exec();
    modal_ = false;
    if (modal_result_ == mrNone) {
        modal_result_ = mrCancel;
    }
    return modal_result_;
}

// modal_ stays false here, so SetModalResult only records the result and does not hide the window.
void TForm::BeginModal() {
    PrepareShowing();
    modal_result_ = mrNone;
    window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TForm::EndModal() {
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
}

void TForm::Close() {
    window_->close();
}

bool TForm::Visible() const {
    return window_->isVisible();
}

void TForm::SetModalResult(int result) {
    modal_result_ = result;
    if (modal_ && result != mrNone) {
        window_->done(result);
    }
}

QWidget* qt_window(const TForm* form) {
    return form->Native();
}

QWidget* qt_client_area(const TForm* form) {
    return form->Native()->client;
}

// The outer size does not change, so the bar's height comes out of the client area: 300 high with
// a bar of 20 becomes 280. A later SetClientSize allows for the bar.
void TForm::SetMenuBar(TMainMenu* menu) {
    window_->menu = qt_menu_bar(menu);
    Layout();
}

// The menu bar takes its own height from the top; the client area gets the rest, and the
// client-aligned controls fill it.
void TForm::Layout() {
    const int width = window_->width();
    const int menu_height = MenuHeight();
    if (window_->menu != nullptr) {
        window_->menu->setGeometry(0, 0, width, menu_height);
    }
    window_->client->setGeometry(0, menu_height, width,
                                 std::max(0, window_->height() - menu_height));
    for (TControl* control : controls_) {
        if (control->Align() == alClient) {
            control->SetBounds(0, 0, window_->client->width(), window_->client->height());
        }
    }
}

// The close box: closing the main window ends the program; any other window is hidden, and a
// modal one returns mrCancel unless a result was already set.
void TForm::Closing() {
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (modal_result_ == mrNone) {
        modal_result_ = mrCancel;
    }
    window_->done(modal_result_);
}

// Without a cancel button Esc does nothing. The control set as one must wrap a QAbstractButton,
// since the cast is unchecked.
void TForm::CancelKey() {
    if (cancel_button_ != nullptr) {
        static_cast<QAbstractButton*>(qt_widget(cancel_button_))->click();
    }
}
