#pragma once
// The files an update carries, in the order they are copied into the program
// folder. The three speaking characters are one voices file here.
#include "shared/program_folder.h"

#include <QStringList>

namespace sv {

inline constexpr auto kUpdateTitle = "Skyvane 98 Update";
inline constexpr auto kUpdateDocument = "sv98upd.doc";
inline constexpr auto kGaugeFile = "svgps.gau";

inline const QStringList kUpdateFiles = {
    "sv98upd.doc", "atlchi.ptn", "us_eur.ptn", "click2.wav",  "eaone.sid",  "eur.ptn",
    "sv98",        "sv98.par",   "hash2.wav",  "voices.ini",  "macey.str",  "check.txt",
    "ordark.fpl",  "update.rtf", "sv98gps.bmp", "libsvfeed.so", "svgps.gau",
};

}  // namespace sv
