#include "principal/diario_comprobado.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "principal/carpeta_trabajo.h"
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

// A file as it was copied and checked: the same file (device and node) under its name, holding the
// same bytes; only a regular file can match. Once it does not, it never does again.
class Comprobado {
public:
    explicit Comprobado(const Leido& leido) : leido_(leido) {}

    // Read from the disk, opened without waiting (a pipe put under its name is never waited on).
    // Its bytes are compared again only when the file has been written since they last matched
    // (the engine opens a journal twice, then deletes it): its state is taken before it is read,
    // so a write during the reading shows at the next look.
    bool Igual(const std::string& ruta) {
        const int fd = distinto_ ? -1 : open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat estado {};
        distinto_ = fd < 0 || fstat(fd, &estado) != 0 || !ElLeido(estado);
        if (!distinto_ && !(visto_ && Mismo(*visto_, estado))) {
            QFile archivo;
            distinto_ = !archivo.open(fd, QIODevice::ReadOnly) || archivo.readAll() != leido_.bytes;
            if (!distinto_) visto_ = estado;
        }
        if (fd >= 0) close(fd);
        return !distinto_;
    }
    // The same file, whatever it holds now. Looked at, not opened: closing a descriptor of a file
    // lets go of every lock this process holds on it, the engine's included.
    bool ElMismo(const std::string& ruta) {
        struct stat estado {};
        distinto_ = distinto_ || stat(ruta.c_str(), &estado) != 0 || !ElLeido(estado);
        return !distinto_;
    }
    qsizetype Tamano() const { return leido_.bytes.size(); }
    // Whether `bytes`, read by whoever holds the file open, are those read.
    bool Contiene(const std::optional<QByteArray>& bytes) {
        distinto_ = distinto_ || bytes != leido_.bytes;
        return !distinto_;
    }

private:
    bool ElLeido(const struct stat& s) const {
        return S_ISREG(s.st_mode) && s.st_dev == leido_.dispositivo && s.st_ino == leido_.nodo;
    }
    static bool Mismo(const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
               a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    const Leido& leido_;
    bool distinto_ = false;
    std::optional<struct stat> visto_;  // the file as it was when its bytes last matched
};

// The engine's default file layer for one connection, but for the file's journal: opened only
// while the journal on disk and the file the engine holds are those copied and checked, then read
// from the checked bytes; deleted only while the journal still is, beside the same file.
// Registered while it lives, under a name of its own.
class Capa {
public:
    Capa(const Leido& archivo, const Leido& diario)
        : real_(sqlite3_vfs_find(nullptr)),
          archivo_(archivo),
          diario_(diario),
          comprobado_(diario.bytes),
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

    static constexpr std::string_view kSufijo = "-journal";
    static std::string ArchivoDe(std::string_view diario) {
        return std::string(diario.substr(0, diario.size() - kSufijo.size()));
    }

    // Whether the file the engine holds still lies under its name (another put in its place is not
    // the one checked, even where it holds the same bytes).
    bool Movido() const {
        int movido = 1;
        return !principal_ || !principal_->pMethods ||
               principal_->pMethods->xFileControl(principal_, SQLITE_FCNTL_HAS_MOVED, &movido) != SQLITE_OK ||
               movido != 0;
    }
    // What the file the engine holds holds, read through the engine's own handle.
    std::optional<QByteArray> EnElMotor() const {
        sqlite3_int64 tamano = 0;
        if (!principal_ || !principal_->pMethods || principal_->pMethods->xFileSize(principal_, &tamano) != SQLITE_OK ||
            tamano > archivo_.Tamano())
            return std::nullopt;
        QByteArray bytes(qsizetype(tamano), Qt::Uninitialized);
        if (principal_->pMethods->xRead(principal_, bytes.data(), int(tamano), 0) != SQLITE_OK) return std::nullopt;
        return bytes;
    }
    // Before the engine's first write (it holds the file's exclusive lock by its second open of the
    // journal): the journal and the file both as copied and checked.
    bool ComoSeComprobo(const char* diario) {
        distinto_ = distinto_ || !diario_.Igual(diario) || Movido() || !archivo_.ElMismo(ArchivoDe(diario)) ||
                    !archivo_.Contiene(EnElMotor());
        return !distinto_;
    }
    // Once the engine has written the file: the journal as checked, beside the same file.
    bool SigueSiendo(const char* diario) {
        distinto_ = distinto_ || !diario_.Igual(diario) || Movido() || !archivo_.ElMismo(ArchivoDe(diario));
        return !distinto_;
    }

    static int Abrir(sqlite3_vfs* vfs, const char* nombre, sqlite3_file* f, int flags, int* salida) {
        Capa& capa = De(vfs);
        if (!(flags & SQLITE_OPEN_MAIN_JOURNAL)) {
            const int rc = capa.real_->xOpen(capa.real_, nombre, f, flags, salida);
            if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB)) capa.principal_ = f;
            return rc;
        }
        f->pMethods = nullptr;
        // The engine takes a journal it cannot open for one to roll back, then gives up the read
        // with this answer at its second open, under the exclusive lock: nothing is written.
        if (!capa.ComoSeComprobo(nombre)) return SQLITE_CANTOPEN;
        reinterpret_cast<DiarioEnMemoria*>(f)->bytes = &capa.comprobado_;
        f->pMethods = &kMetodos;
        if (salida) *salida = flags;
        return SQLITE_OK;
    }

    // A journal is compared even when the engine deletes it unopened (it found the file empty).
    // Refused, the journal stays: unopened, the engine reads on as if there were none; after a
    // roll-back, it fails the read with this answer, and would roll the same journal back again.
    static int Borrar(sqlite3_vfs* vfs, const char* nombre, int sincronizar) {
        Capa& capa = De(vfs);
        if (std::string_view(nombre).ends_with(kSufijo) && !capa.SigueSiendo(nombre)) return SQLITE_IOERR_DELETE;
        return capa.real_->xDelete(capa.real_, nombre, sincronizar);
    }

    Registro registro_{};
    sqlite3_vfs* real_;
    Comprobado archivo_;
    Comprobado diario_;
    const QByteArray& comprobado_;
    std::string nombre_;
    sqlite3_file* principal_ = nullptr;  // the file as the engine holds it
    bool distinto_ = false;
};

}  // namespace

bool DeshacerConDiarioComprobado(const QString& ruta, const Leido& archivo, const Leido& diario) {
    Capa capa(archivo, diario);
    try {
        DeshacerEnSuSitio(ruta, capa.Nombre());
    } catch (const vb::Error&) {
        if (!capa.Distinto()) throw;
    }
    return !capa.Distinto();
}

}  // namespace oxalde
