#pragma once
// Several lines of text that wrap at the control's width, without scroll bars.

#include <string>
#include <vector>

#include "widgets/control.h"

class TMemo : public TControl {
public:
    explicit TMemo(TForm* owner);

    void SetReadOnly(bool read_only);
    bool ReadOnly() const { return read_only_; }
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;

private:
    bool read_only_ = false;
};
