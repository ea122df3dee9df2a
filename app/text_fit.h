#pragma once
// Controls that grow to their translated texts.

class TForm;

// In a language other than Russian, widens each label and button of the window whose text does not
// fit it, just enough, moves the controls to its right on the same row along by as much, and
// widens the window to keep its margin on the right. The Russian texts fit the windows as
// designed, and the windows keep the design's sizes.
void fit_texts(TForm& form);
