/*
 * Sets a window's language-dependent texts from a table of rows. Each row is resolved by object
 * name to the window itself, a child widget or a child action, and its string gets the leading
 * blanks for the language in force. The row's property then picks one of three setters: caption,
 * tooltip or tab text. A missing control, or a control that takes no such text, ends the run
 * through Rechazar, which never returns; rows before it stay set. Also builds control-array
 * element names and named labels placed in twips.
 */
#include "compartido/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

#include "compartido/cadenas.h"
#include "compartido/general.h"
#include "controles/controles.h"
#include "vb/error.h"

namespace oxalde {
namespace {

// A label without a box to jump to shows its access-key mark as nothing ("&&" as "&").
QString SinAcceso(const QString& texto) {
    QString r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A lone '&' is dropped and "&&" becomes "&": "&Open" gives "Open", "A && B" gives "A &
        // B"; a trailing '&' has no next character and is kept.
        if (texto[i] == u'&' && i + 1 < texto.size()) ++i;
        r += texto[i];
    }
    return r;
}

[[noreturn]] void Rechazar(const QWidget& ventana, const Caption& fila, const char* motivo) {
    // The message reads like "Window: no control 'cmdX' (text 12)", naming the window, the reason,
    // the row's control and its string id.
    vb::Lanzar(vb::errObjetoNoEstablecido, "EscribirCaptions",
               ventana.objectName().toStdString() + ": " + motivo + " '" + fila.control + "' (text " +
                   std::to_string(fila.id) + ")");
}

// The control a row names: a widget, else an action (a menu's own entry shares its menu's name).
QObject* Control(QWidget& ventana, const Caption& fila) {
    const QString nombre = QString::fromLatin1(fila.control);
    // An empty name or the window's own name means the window; widgets are looked up before
    // actions, so a menu wins over an action of the same name.
    if (nombre.isEmpty() || nombre == ventana.objectName()) return &ventana;
    if (auto* w = ventana.findChild<QWidget*>(nombre)) return w;
    if (auto* a = ventana.findChild<QAction*>(nombre)) return a;
    Rechazar(ventana, fila, "no control");
}

bool PonerTexto(QWidget& ventana, QObject* control, const QString& texto) {
    // Returns false for a control of any other type, which EscribirCaptions turns into an error.
    if (control == &ventana)
        ventana.setWindowTitle(texto);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(l->buddy() ? texto : SinAcceso(texto));
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(texto);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(texto);
    else if (auto* m = qobject_cast<QMenu*>(control))
        m->setTitle(texto);
    else if (auto* a = qobject_cast<QAction*>(control))
        a->setText(texto);
    else
        return false;
    return true;
}

bool PonerConsejo(QObject* control, const QString& texto) {
    if (auto* w = qobject_cast<QWidget*>(control))
        w->setToolTip(texto);
    else if (auto* a = qobject_cast<QAction*>(control))
        a->setToolTip(texto);
    else
        return false;
    return true;
}

bool PonerPestana(QObject* control, int indice, const QString& texto) {
    auto* tira = qobject_cast<QTabBar*>(control);
    // `indice` counts from 1: 1 sets tab 0, while 0 or a number past the last tab fails.
    if (!tira || indice < 1 || indice > tira->count()) return false;
    tira->setTabText(indice - 1, texto);
    return true;
}

}  // namespace

void EscribirCaptions(QWidget& ventana, std::span<const Caption> filas) {
    for (const Caption& fila : filas) {
        QObject* control = Control(ventana, fila);
        // The blanks come first: blancos 3 and the string "Abrir" give "   Abrir"; a nonzero
        // DesplIdioma takes the Basque count.
        const QString texto = QString(DesplIdioma ? fila.blancosEuskera : fila.blancos, u' ') + Cadena(fila.id);
        bool puesto = false;
        switch (fila.propiedad) {
            case Propiedad::Texto: puesto = PonerTexto(ventana, control, texto); break;
            case Propiedad::Consejo: puesto = PonerConsejo(control, texto); break;
            case Propiedad::Pestana: puesto = PonerPestana(control, fila.indice, texto); break;
        }
        if (!puesto) Rechazar(ventana, fila, "no such text on");
    }
}

QString Elemento(QAnyStringView nombre, int elemento) {
    // Elemento("txtejer", 1) gives "txtejer(1)".
    return QStringLiteral("%1(%2)").arg(nombre.toString()).arg(elemento);
}

QLabel* NuevaEtiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    return Nombrado(new QLabel(texto, padre), nombre);
}

QLabel* NuevaEtiqueta(QWidget* padre, const char* nombre, const QRect& sitio, const QString& texto) {
    QLabel* etiqueta = NuevaEtiqueta(padre, nombre, texto);
    ColocarEnTwips(etiqueta, sitio.x(), sitio.y(), sitio.width(), sitio.height());
    return etiqueta;
}

}  // namespace oxalde
