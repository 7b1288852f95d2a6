#pragma once
// The program's pictures, drawn in code: the header's banner, the buttons' icons, the
// supplier's logo and the wait window's picture and icon.

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace lurpa::ui {

// The glyphs of the side bar's buttons and of "Sair".
enum class Glyph { Exit, Document, Gear, Numbers, Chart, Coins, Printer };

QPixmap bannerPicture(QSize size);
QIcon glyphIcon(Glyph glyph, int size);
QPixmap supplierLogo(int size);
QPixmap waitIcon(int size);
QPixmap waitBackground(QSize size);

}  // namespace lurpa::ui
