#include "principal/textos_defecto.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "compartido/cadenas.h"
#include "compartido/mostrar_error.h"
#include "principal/arranque.h"
#include "principal/base_usuario.h"

namespace oxalde {
namespace {

// What a check, a backup or a restore found in a file, apart from what any call met on a file
// (mostrar_error): most findings here (missing tables, a journal, the write-ahead mode) are no
// engine error, and start-up's check finds a full disk as too little room to set the file aside.
// A lock, and a full disk met by a backup or a restore, say what any call says of them.
constexpr TextosArchivo kEnUso = TextosDeClase(ClaseMotor::Bloqueo);
constexpr int kDiscoLleno = TextosDeClase(ClaseMotor::DiscoLleno).despues;

// A finding missing here says nothing to the user (Ninguno).
constexpr std::pair<DefectoCopia, TextosDefecto> kTextos[] = {
    {DefectoCopia::NoExiste, {kIdMsgBaseNoEncontrada, 0, kIdMsgSinCopia}},
    {DefectoCopia::NoEsBase, {kIdMsgBaseNoValida, 0, kIdMsgNoEsCopia, Huecos::Archivo, true}},
    {DefectoCopia::Danada, {kIdMsgBaseNoValida, kIdMsgArchivoDanado, kIdMsgCopiaDanada, Huecos::Archivo, true}},
    {DefectoCopia::FaltanTablas, {kIdMsgBaseNoValida, 0, kIdMsgCopiaAjena, Huecos::Archivo, true}},
    // Another program keeps the file locked: not damaged, or the user would restore over good data.
    {DefectoCopia::EnUso, {kEnUso.alArrancar, kEnUso.despues, kEnUso.despues}},
    // The data is whole: the user needs write permission, not a backup.
    {DefectoCopia::AMedioGuardar, {kIdMsgGuardadoAMedias, kIdMsgGuardadoCortadoCopia, kIdMsgCopiaAMedias}},
    {DefectoCopia::DiarioSinPermiso, {kIdMsgDiarioSinPermiso, kIdMsgDiarioSinPermisoCopia, 0, Huecos::ConDiario}},
    {DefectoCopia::DiarioAjeno, {kIdMsgDiarioAjeno, kIdMsgDiarioAjenoCopia, 0, Huecos::ConDiario, true}},
    // Never a hint that the journal came from elsewhere: without it the file keeps part of a save.
    {DefectoCopia::DanadaConDiario, {kIdMsgDanadaConDiario, kIdMsgDanadaConDiarioCopia, 0, Huecos::ConDiario, true}},
    {DefectoCopia::ModoWal, {kIdMsgBaseEnModoWal}},
    {DefectoCopia::DiscoLleno, {kIdMsgSinSitioParaApartar, kDiscoLleno, 0, Huecos::ConCarpetaYMegas}},
    {DefectoCopia::AcompananteNoArchivo, {kIdMsgAcompananteNoArchivo, 0, 0, Huecos::ConDetalle}},
    {DefectoCopia::SinAcceso, {0, kIdMsgSinAccesoCopia}},
    {DefectoCopia::SinLectura, {0, kIdMsgSinLecturaCopia}},
    {DefectoCopia::Fallo, {0, kIdMsgFalloCopia}},
};

// A save cut short that cannot be rolled back, said at start and by a backup or a restore by what
// may not be written: the file, its folder (named), or both.
TextosDefecto SinEscritura(const QString& ruta, TextosDefecto textos) {
    const QStringList sin = SinPermisoEscritura(ruta);
    if (sin.size() != 1) return textos;
    const bool archivoSi = sin.front() != QFileInfo(ruta).filePath();
    textos.alArrancar = archivoSi ? kIdMsgGuardadoAMediasCarpeta : kIdMsgGuardadoAMediasArchivo;
    textos.alCopiar = archivoSi ? kIdMsgGuardadoCortadoCopiaCarpeta : kIdMsgGuardadoCortadoCopiaArchivo;
    textos.huecos = archivoSi ? Huecos::ConCarpeta : Huecos::Archivo;
    return textos;
}

}  // namespace

TextosDefecto TextosDe(DefectoCopia defecto) {
    for (const auto& [d, textos] : kTextos)
        if (d == defecto) return textos;
    return {};
}

TextosDefecto TextosDe(DefectoCopia defecto, const QString& ruta) {
    return defecto == DefectoCopia::AMedioGuardar ? SinEscritura(ruta, TextosDe(defecto)) : TextosDe(defecto);
}

QString TextoArranque(const QString& ruta, const ResultadoComprobacion& r) {
    const TextosDefecto textos = TextosDe(r.defecto, ruta);
    QStringList huecos{ruta};
    if (textos.huecos == Huecos::ConDiario) huecos << ruta + QStringLiteral("-journal");
    if (textos.huecos == Huecos::ConCarpeta) huecos << QFileInfo(ruta).path();
    if (textos.huecos == Huecos::ConCarpetaYMegas) huecos << QFileInfo(ruta).path() << r.detalle;
    if (textos.huecos == Huecos::ConDetalle) huecos << r.detalle;
    const QString texto = TextoBilingue(textos.alArrancar, huecos);
    return textos.conDetalle ? texto + QStringLiteral("\n\n(") + r.detalle + u')' : texto;
}

QString TextoCopia(int id, Huecos huecos, const QString& ruta, int idioma) {
    const QString archivo = QDir::toNativeSeparators(ruta);
    const QString texto = Cadena(id, idioma);
    // In one step, so that a "%2" inside a path is never taken for a place.
    if (huecos == Huecos::ConDiario) return texto.arg(archivo, archivo + QStringLiteral("-journal"));
    if (huecos == Huecos::ConCarpeta) return texto.arg(archivo, QDir::toNativeSeparators(QFileInfo(ruta).path()));
    return texto.arg(archivo);
}

}  // namespace oxalde
