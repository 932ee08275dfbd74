/*
 * Turns a caught exception into a vb::Error and shows it in a message box over the window of the
 * control whose action failed. ConAviso is the way in: it runs a step, and on any exception
 * ErrorDe converts it. MostrarError then restores the cursor and picks either the file text
 * (TextoDelArchivo, DescripcionFallo) or the generic internal-error text with number, source and
 * description.
 */
#include "compartido/mostrar_error.h"

#include <QDir>
#include <QGuiApplication>
#include <QWidget>
#include <new>

#include "compartido/VentanaHija.h"
#include "compartido/cadenas.h"
#include "compartido/clase_motor.h"
#include "compartido/general.h"
#include "compartido/mensajes.h"

namespace oxalde {
namespace {

// The window a control belongs to: the nearest child window of the main window's frame, or the
// top-level window; null for anything that is not a widget.
QWidget* VentanaDe(QObject* objeto) {
    QWidget* w = qobject_cast<QWidget*>(objeto);
    while (w && !w->isWindow() && !qobject_cast<VentanaHija*>(w)) w = w->parentWidget();
    return w;
}

}  // namespace

vb::Error ErrorDe(std::exception_ptr excepcion) {
    try {
        // The catch order matters: vb::Error comes first so its own number survives, and bad_alloc
        // comes before std::exception, which it derives from.
        std::rethrow_exception(excepcion);
    } catch (const vb::Error& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return vb::Error(vb::errSinMemoria, "Oxalde", "Out of memory");
    } catch (const std::exception& e) {
        return vb::Error(vb::errInterno, "Oxalde", e.what());
    } catch (...) {
        return vb::Error(vb::errInterno, "Oxalde", "Internal error");
    }
}

int TextoDelArchivo(const vb::Error& error, bool alArrancar) {
    if (error.Archivo().empty()) return 0;
    const TextosArchivo textos = TextosDeClase(ClaseMotorDe(error.Motor()));
    return alArrancar ? textos.alArrancar : textos.despues;
}

QString DescripcionFallo(const vb::Error& error) {
    const int id = TextoDelArchivo(error);
    if (!id) return QString::fromStdString(error.Description());
    // The string's %1 gets the file path with the platform's separators, so on Windows
    // C:/datos/base is shown as C:\datos\base.
    return Cadena(id).arg(QDir::toNativeSeparators(QString::fromStdString(error.Archivo())));
}

void RestaurarCursor() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void MostrarError(const vb::Error& error, QObject* origen) {
    QWidget* ventana = VentanaDe(origen);
    const QString titulo = ventana ? ventana->windowTitle() : QString();
    RestaurarCursor();
    if (TextoDelArchivo(error)) {
        MsgBox(DescripcionFallo(error), vbExclamation, titulo, ventana);
        return;
    }
    const QString texto = Cadena(kIdMsgErrorInterno)
                              .arg(QString::number(error.Number()), QString::fromStdString(error.Source()),
                                   QString::fromStdString(error.Description()));
    MsgBox(texto, vbCritical, titulo, ventana);
}

bool ConAviso(QObject* origen, const std::function<void()>& paso) {
    try {
        paso();
        return true;
    } catch (...) {
        MostrarError(ErrorDe(std::current_exception()), origen);
        return false;
    }
}

}  // namespace oxalde
