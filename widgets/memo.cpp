#include "widgets/memo.h"

TMemo::TMemo(TForm* owner) : TControl(owner, frontend::Kind::memo) {}

void TMemo::SetReadOnly(bool read_only) {
    read_only_ = read_only;
    frontend::set_read_only(Native(), read_only);
}

// The field holds the lines as one text, a line break between two lines.
void TMemo::SetLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (&line != &lines.front()) {
            text += '\n';
        }
        text += line;
    }
    frontend::set_text(Native(), text);
}

std::vector<std::string> TMemo::Lines() const {
    const std::string text = frontend::text(Native());
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}
