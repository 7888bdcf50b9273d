#pragma once
// Fonts for texts that must fit the room a twips layout gives them, and the
// fixed-pitch font of lists whose rows line up in columns with blanks.
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;

namespace sv {

// `font` at its own size when every line of `text` fits `room`, else at the
// largest pixel size down to `smallest_px` that fits; `smallest_px` when none does.
QFont font_to_fit(QFont font, const QString& text, QSize room, int smallest_px = 8);

// The room a push button gives its caption, inside its edges.
QSize caption_room(const QPushButton* button);

// Every push button, check box and option button of `window` whose caption
// does not fit its room, and every drop-down list whose longest item does not
// fit its field, takes the largest smaller size that fits: captions in fixed
// twips boxes fit whatever a face's hinting adds.
void fit_captions(QWidget* window);

// Shows `text` in a one-line label at the largest size from `font` down that
// fits; a text too long even then is cut with an ellipsis and shown whole in
// the label's tip.
void show_fitted(QLabel* label, const QString& text, const QFont& font);

// The font of lists whose rows line up in columns with blanks (the route and
// plan lists pad each name to put its "(IDENT)" in one column): fixed pitch,
// at a size where a padded name and its identifier fit the lists' width.
QFont column_list_font();

}  // namespace sv
