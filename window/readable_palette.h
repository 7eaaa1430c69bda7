#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

#include "diagram/colour.h"

// The windows' colours, taken from the desktop's theme so that a dark or
// high-contrast theme carries over, and kept readable whatever the theme:
// every text has at least MinimumTextContrast against the background it is
// drawn on.

// The WCAG 2 threshold for normal text.
using diagram::MinimumTextContrast;

// How far at least an output control's background stands from the input
// field's, as a contrast ratio. The light theme's own Button against Base
// (#efefef on white) is 1.15.
inline constexpr double MinimumBackgroundContrast = 1.1;

// The colour arithmetic is the drawing's (diagram/colour.h), on QColors.

// The WCAG 2 relative luminance of a colour, from 0 (black) to 1 (white);
// alpha is ignored.
double RelativeLuminance(const QColor& colour);

// The WCAG 2 contrast ratio of two colours, from 1 (the same luminance) to 21
// (black and white), whichever is the lighter.
double ContrastRatio(const QColor& a, const QColor& b);

// The first of the candidates with at least MinimumTextContrast on the
// background; where none has, black or white, whichever reads better: one
// of the two always reaches 4.58. Candidates are taken as opaque.
QColor ReadableOn(const QColor& background, std::initializer_list<QColor> candidates);

// The colour share of the way from `from` to `to` (0 gives from, 1 gives
// to), channel by channel; opaque.
QColor Mixed(const QColor& from, const QColor& to, double share);

// A colour as it shows when drawn with its alpha over an opaque background.
QColor Over(const QColor& colour, const QColor& background);

// The main window's palette from the theme's: its background is the theme's Base
// (the white of the original window in a light theme). Where the theme's
// WindowText is not readable on it, the theme's Text is used, which is meant
// for Base; failing that black or white, whichever reads better.
QPalette FormPalette(const QPalette& theme);

// An output control's palette from its window's: its background is the
// window's Button colour (Base := Button), which sets it apart from the input
// field. Where Button is too close to Base to stand apart, the background
// moves towards the text colour just far enough. Where the window's Text is
// not readable on the background, ButtonText is used, which is meant for it;
// failing that black or white, whichever reads better.
QPalette OutputPalette(const QPalette& form);
