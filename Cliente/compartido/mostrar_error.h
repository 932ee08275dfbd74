#pragma once
// An error as the user is shown it: what a caught exception stands for, and the message box.
#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QObject;

#include "compartido/cadenas.h"
#include "compartido/clase_motor.h"
#include "vb/error.h"

namespace oxalde {

struct TextosArchivo {
    int alArrancar = 0;  // at start-up, where the program ends
    int despues = 0;     // anywhere else
};
// What a lock, a full disk or a refused write met on a named file says, whichever call met it;
// nothing for any other kind. The one place these texts are chosen: start-up's check takes its
// text of a lock from here, a backup's or a restore's findings their texts of a lock and a full
// disk. A write refused (the file's mode or its folder's) is said where a save meets it; start-up
// says it once by its own check, so nothing here at start-up.
constexpr TextosArchivo TextosDeClase(ClaseMotor clase) {
    constexpr std::pair<ClaseMotor, TextosArchivo> kTextos[] = {
        {ClaseMotor::Bloqueo, {kIdMsgBaseEnUso, kIdMsgArchivoEnUso}},
        {ClaseMotor::DiscoLleno, {kIdMsgDiscoLlenoAlArrancar, kIdMsgDiscoLleno}},
        {ClaseMotor::SoloLectura, {0, kIdMsgSinEscritura}},
    };
    for (const auto& fila : kTextos)
        if (fila.first == clase) return fila.second;
    return {};
}

// The error a caught exception stands for (a standard one becomes an internal error).
vb::Error ErrorDe(std::exception_ptr excepcion);
// The string-table text for what the database engine said of a file, whatever call raised it:
// a lock, a full disk or a refused write as above, at start-up (`alArrancar`) or after. 0 for any other error.
int TextoDelArchivo(const vb::Error& error, bool alArrancar = false);
// The error's description, or for a lock, a full disk or a refused write the user's words naming
// the file.
QString DescripcionFallo(const vb::Error& error);
// Every busy cursor taken back, so that a message about a failure is not shown under one.
void RestaurarCursor();
// A lock, a full disk or a refused write in the user's words, naming the file (an exclamation
// box); any other error in a critical message box with its number, source and description. The
// box stands over the window of `origen` (the control or window whose action failed) under its
// caption.
void MostrarError(const vb::Error& error, QObject* origen = nullptr);
// Runs `paso`; what it raises is shown by MostrarError over `origen`'s window. After a question
// the focus is nowhere, so the window is named rather than looked for. False when it failed.
bool ConAviso(QObject* origen, const std::function<void()>& paso);

}  // namespace oxalde
