#pragma once
// A line of static text.

#include <string>

#include "widgets/control.h"

class TLabel : public TControl {
public:
    explicit TLabel(TForm* owner);

    void SetCaption(const std::string& caption);
    std::string Caption() const;
};
