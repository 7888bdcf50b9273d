#pragma once
// The font set-up a test program runs under (font_setups.cpp): empty for the
// machine's own, else the name SV_FONT_SETUP gives.
#include <QString>

namespace sv::test {

QString font_setup();

}  // namespace sv::test
