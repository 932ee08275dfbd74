#include "principal/diario_comprobado.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "principal/copia_sqlite.h"
#include "vb/error.h"

namespace oxalde {
namespace {

// The checked journal as the engine reads it: from memory, never written (a roll-back only reads
// its journal, then deletes it).
struct DiarioEnMemoria {
    sqlite3_file base;
    const QByteArray* bytes;
};

const QByteArray& Bytes(sqlite3_file* f) { return *reinterpret_cast<DiarioEnMemoria*>(f)->bytes; }

int Leer(sqlite3_file* f, void* destino, int n, sqlite3_int64 desde) {
    const QByteArray& bytes = Bytes(f);
    const sqlite3_int64 hay = std::clamp<sqlite3_int64>(bytes.size() - desde, 0, n);
    if (hay > 0) std::memcpy(destino, bytes.constData() + desde, size_t(hay));
    if (hay == n) return SQLITE_OK;
    std::memset(static_cast<char*>(destino) + hay, 0, size_t(n - hay));
    return SQLITE_IOERR_SHORT_READ;
}

int Tamano(sqlite3_file* f, sqlite3_int64* tamano) {
    *tamano = Bytes(f).size();
    return SQLITE_OK;
}

int Nada(sqlite3_file*) { return SQLITE_OK; }
int NadaCon(sqlite3_file*, int) { return SQLITE_OK; }

const sqlite3_io_methods kMetodos = [] {
    sqlite3_io_methods m{};
    m.iVersion = 1;
    m.xClose = Nada;
    m.xRead = Leer;
    m.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_IOERR_WRITE; };
    m.xTruncate = [](sqlite3_file*, sqlite3_int64) { return SQLITE_IOERR_TRUNCATE; };
    m.xSync = NadaCon;
    m.xFileSize = Tamano;
    m.xLock = NadaCon;
    m.xUnlock = NadaCon;
    m.xCheckReservedLock = [](sqlite3_file*, int* hay) {
        *hay = 0;
        return SQLITE_OK;
    };
    m.xFileControl = [](sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; };
    m.xSectorSize = [](sqlite3_file*) { return 512; };
    m.xDeviceCharacteristics = [](sqlite3_file*) { return 0; };
    return m;
}();

// The engine's default file layer for one connection, but for the file's journal: opened only
// while the one on disk holds the checked bytes, then read from them; deleted only while it still
// does. Registered while it lives, under a name of its own.
class Capa {
public:
    explicit Capa(const QByteArray& comprobado)
        : real_(sqlite3_vfs_find(nullptr)),
          comprobado_(comprobado),
          nombre_("oxalde-diario-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {
        std::memcpy(&registro_.vfs, real_, sizeof registro_.vfs);
        registro_.vfs.szOsFile = std::max<int>(real_->szOsFile, sizeof(DiarioEnMemoria));
        registro_.vfs.zName = nombre_.c_str();
        registro_.vfs.xOpen = Abrir;
        registro_.vfs.xDelete = Borrar;
        registro_.capa = this;
        sqlite3_vfs_register(&registro_.vfs, 0);
    }
    ~Capa() { sqlite3_vfs_unregister(&registro_.vfs); }
    Capa(const Capa&) = delete;
    Capa& operator=(const Capa&) = delete;

    const char* Nombre() const { return nombre_.c_str(); }
    bool Distinto() const { return distinto_; }

private:
    // What the engine is handed, and hands back to find the layer by.
    struct Registro {
        sqlite3_vfs vfs;
        Capa* capa;
    };
    static Capa& De(sqlite3_vfs* vfs) { return *reinterpret_cast<Registro*>(vfs)->capa; }

    // Whether the journal on disk is the one checked; once it is not, it never is again. Its bytes
    // are compared again only when the file is another or has been written since they last matched
    // (the engine opens it twice, then deletes it): its state is taken before it is read, so a write
    // during the reading shows at the next look.
    bool ComoSeComprobo(const char* diario) {
        QFile archivo(QFile::decodeName(diario));
        struct stat estado {};
        distinto_ = distinto_ || !archivo.open(QIODevice::ReadOnly) || fstat(archivo.handle(), &estado) != 0;
        if (distinto_ || (visto_ && Mismo(*visto_, estado))) return !distinto_;
        distinto_ = archivo.readAll() != comprobado_;
        if (!distinto_) visto_ = estado;
        return !distinto_;
    }
    static bool Mismo(const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
               a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    static int Abrir(sqlite3_vfs* vfs, const char* nombre, sqlite3_file* f, int flags, int* salida) {
        Capa& capa = De(vfs);
        if (!(flags & SQLITE_OPEN_MAIN_JOURNAL)) return capa.real_->xOpen(capa.real_, nombre, f, flags, salida);
        f->pMethods = nullptr;
        if (!capa.ComoSeComprobo(nombre)) return SQLITE_CANTOPEN;
        reinterpret_cast<DiarioEnMemoria*>(f)->bytes = &capa.comprobado_;
        f->pMethods = &kMetodos;
        if (salida) *salida = flags;
        return SQLITE_OK;
    }

    // A journal is compared even when the engine deletes it unopened (it found the file whole).
    static int Borrar(sqlite3_vfs* vfs, const char* nombre, int sincronizar) {
        Capa& capa = De(vfs);
        if (std::string_view(nombre).ends_with("-journal") && !capa.ComoSeComprobo(nombre)) return SQLITE_IOERR_DELETE;
        return capa.real_->xDelete(capa.real_, nombre, sincronizar);
    }

    Registro registro_{};
    sqlite3_vfs* real_;
    const QByteArray& comprobado_;
    std::string nombre_;
    bool distinto_ = false;
    std::optional<struct stat> visto_;  // the file as it was when its bytes last matched
};

}  // namespace

bool DeshacerConDiarioComprobado(const QString& ruta, const QByteArray& comprobado) {
    Capa capa(comprobado);
    try {
        DeshacerEnSuSitio(ruta, capa.Nombre());
    } catch (const vb::Error&) {
        if (!capa.Distinto()) throw;
    }
    return !capa.Distinto();
}

}  // namespace oxalde
