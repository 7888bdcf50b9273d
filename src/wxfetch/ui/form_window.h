#pragma once
// A window of Get METAR's own that works through one form object made from
// the services: a top-level window of fixed size (in twips) in the windows'
// typeface, with a close button and any other title-bar buttons it names.
#include "platform/fonts/shipped_fonts.h"
#include "shared/twips.h"

#include <QWidget>

namespace sv {

class GetMetarServices;

template <typename Form>
class FormWindow : public QWidget {
 protected:
  FormWindow(GetMetarServices& services, QWidget* parent, const char* name, const QString& caption, int width,
             int height, Qt::WindowFlags more_buttons = {})
      : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | more_buttons),
        form_(services) {
    setWindowTitle(caption);
    setObjectName(QLatin1String(name));
    setFont(window_font());
    setFixedSize(px(width), px(height));
  }

  Form form_;
};

}  // namespace sv
