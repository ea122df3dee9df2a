/*
 * A memo is a word-wrapping plain text editor on the form's client area, without scroll bars,
 * whose text is exchanged as a list of lines.
 */
#include "widgets/memo.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>

#include "widgets/form.h"
#include "widgets/qt/native.h"

TMemo::TMemo(TForm* owner) : TControl(owner) {
    auto* edit = new QPlainTextEdit(qt_client_area(owner));
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Attach(new Impl{edit});
}

void TMemo::SetReadOnly(bool read_only) {
    static_cast<QPlainTextEdit*>(qt_widget(this))->setReadOnly(read_only);
}

bool TMemo::ReadOnly() const {
    return static_cast<QPlainTextEdit*>(qt_widget(this))->isReadOnly();
}

// Replaces the whole text. An entry that itself contains a newline comes back from Lines as two.
void TMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) {
        text << QString::fromStdString(line);
    }
    static_cast<QPlainTextEdit*>(qt_widget(this))->setPlainText(text.join('\n'));
}

std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    const QTextDocument* document = static_cast<QPlainTextEdit*>(qt_widget(this))->document();
    // One block is one line of the text, however many rows it wraps to. An empty document still
    // has one block, so an empty memo yields a single empty string.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines.push_back(block.text().toStdString());
    }
    return lines;
}
