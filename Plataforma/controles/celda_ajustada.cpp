/*
 * Shrinks the letter of a right-aligned cell so its text fits the width the style leaves for it,
 * and keeps the cell's own font when no smaller letter shows the text whole.
 */
#include "controles/celda_ajustada.h"

#include <QApplication>

#include "controles/controles.h"

namespace oxalde {

// The style's focus-frame margin plus one pixel. With no widget, the application's style is used.
int MargenCelda(const QWidget* widget) {
    const QStyle* estilo = widget ? widget->style() : QApplication::style();
    return estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

void CeldaAjustada::initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    if (opcion->text.isEmpty() || !(opcion->displayAlignment & Qt::AlignRight)) return;
    const QWidget* widget = opcion->widget;
    const QStyle* estilo = widget ? widget->style() : QApplication::style();
    // The room for the text is the style's text rectangle less one margin on each side.
    const int ancho =
        estilo->subElementRect(QStyle::SE_ItemViewItemText, opcion, widget).width() - 2 * MargenCelda(widget);
    const QFont letra = LetraQueCabe(opcion->font, opcion->text, ancho, kLetraMinimaImporte);
    // The font is left unchanged when `LetraQueCabe` returns the same font, or when the letter it
    // returns still does not fit.
    if (letra == opcion->font || !CabeTexto(letra, opcion->text, ancho)) return;
    opcion->font = letra;
    // The metrics are replaced together with the font, so both describe the smaller letter.
    opcion->fontMetrics = QFontMetrics(letra);
}

}  // namespace oxalde
