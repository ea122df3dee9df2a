/*
 * Keeps the memo's text in the page element as one string: SetLines joins the lines with newlines,
 * and Lines splits the text at them again.
 */
#include "widgets/memo.h"

#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TMemo::TMemo(TForm* owner) : TControl(owner) {
    Attach(new Impl{dom_control_create(web_form_element(owner), dom_memo, this)});
}

void TMemo::SetReadOnly(bool read_only) {
    dom_memo_set_read_only(Native()->element, read_only ? 1 : 0);
}

bool TMemo::ReadOnly() const {
    return dom_memo_read_only(Native()->element) != 0;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Compares addresses, not contents, so a later line equal to the first still gets its
        // newline.
        if (&line != &lines.front()) {
            text += '\n';
        }
        text += line;
    }
    dom_control_set_text(Native()->element, text.c_str());
}

std::vector<std::string> TMemo::Lines() const {
    const std::string text = dom_take(dom_control_text(Native()->element));
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find('\n', start);
        // For the last line end is npos, and substr cuts the oversized length to what remains. An
        // empty text gives one empty line, and a text ending in a newline gives an empty last
        // line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}
