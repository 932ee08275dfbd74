/*
 * Keeps one registered main window in a function-local static, so free functions can reach its
 * menus and its step control without holding a pointer. Each helper does nothing when no window is
 * registered.
 */
#include "compartido/ventana_principal.h"

#include <QWidget>

#include "compartido/mostrar_error.h"

namespace oxalde {
namespace {

VentanaPrincipal*& actual() {
    static VentanaPrincipal* ventana = nullptr;
    return ventana;
}

}  // namespace

VentanaPrincipal* VentanaPrincipal::Actual() { return actual(); }

void VentanaPrincipal::Registrar() { actual() = this; }

void VentanaPrincipal::Retirar() {
    // Only the registered window clears the slot, so an older window retiring late cannot
    // unregister a newer one.
    if (actual() == this) actual() = nullptr;
}

void DeshabilitarMenus() {
    if (VentanaPrincipal* v = VentanaPrincipal::Actual()) v->ApagarMenus();
}

void RefrescarMenuPrincipal() {
    if (VentanaPrincipal* v = VentanaPrincipal::Actual()) v->RefrescarMenus();
}

bool DarPaso(QWidget* ventana, const std::function<void(VentanaPrincipal&)>& abrir) {
    VentanaPrincipal* principal = VentanaPrincipal::Actual();
    // With no main window nothing blocks the step, so it counts as allowed.
    if (!principal) return true;
    return ConAviso(ventana, [&] { principal->IntentarPaso([&] { abrir(*principal); }); });
}

}  // namespace oxalde
