/*
 * Builds test databases, damages them on purpose, and fakes disk and crash conditions under the
 * SQLite engine. BdPrueba makes a temporary folder holding both databases, built from SQL scripts,
 * and removes it when destroyed; its static helpers alter a file's raw pages or rebuild a table.
 * CerrojoEscritura holds an exclusive transaction on a thread of its own until released. Three VFS
 * layers wrap the default one to cut waits, fail writes, run hooks or kill the process, and the
 * fork helpers join CapaAlBorrar with a callback so a child writer is killed or paused at its
 * commit.
 */
#include "comun/bd_prueba.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "comun/hogar_prueba.h"
#include "dao/dao.h"

// Reads the whole file into one string, so an empty file gives an empty string; a file that cannot
// be opened throws.
std::string LeerTexto(const std::string& ruta) {
    std::ifstream f(ruta);
    if (!f) throw std::runtime_error("cannot read " + ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

BdPrueba::BdPrueba() {
    std::string plantilla = prueba::PlantillaTemporal();
    // mkdtemp rewrites the template in place with the created name, so dir_ is only taken after
    // the call succeeds.
    if (!mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
    dir_ = plantilla;
    dao::CrearBaseDesdeSql(Mod(), LeerTexto(std::string(OXALDE_DIR_SQL) + "/731_2Mod.sql"));
    dao::CrearBaseDesdeSql(Lec(), LeerTexto(std::string(OXALDE_DIR_SQL) + "/731_2Lec.sql"));
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
BdPrueba::~BdPrueba() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// The connection is only held for this call, so setup code leaves no connection open on the file.
void BdPrueba::Ejecutar(const std::string& ruta, const std::string& sql) {
    auto db = dao::DBEngine::Instancia().OpenDatabase(ruta);
    dao::EjecutarGuion(*db, sql);
}

namespace {

// Where a table's root page lies in the file, and its length.
std::pair<long, long> PaginaRaiz(const std::string& ruta, const std::string& tabla) {
    // Root page numbers count from 1, so page p starts at (p-1)*size: rootpage 3 with 4096-byte
    // pages gives offset 8192 and length 4096.
    auto db = dao::DBEngine::Instancia().OpenDatabase(ruta, false, true);
    auto rs = db->OpenRecordset("SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                "WHERE name = ?",
                                {tabla});
    if (!rs || rs->Eof()) throw std::runtime_error("no table " + tabla);
    const long pagina = rs->Fields(0).CLng(), tamano = rs->Fields(1).CLng();
    // Closed before the caller rewrites the file's raw bytes.
    db->Close();
    return {(pagina - 1) * tamano, tamano};
}

}  // namespace

void BdPrueba::DanarTabla(const std::string& ruta, const std::string& tabla) {
    const auto [inicio, tamano] = PaginaRaiz(ruta, tabla);
    // Opened for both input and output so that the file is not truncated; only the root page's
    // bytes change and the file's size stays the same.
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(inicio);
    f << std::string(static_cast<size_t>(tamano), '\x5a');
}

void BdPrueba::CambiarEnTabla(const std::string& ruta, const std::string& tabla, const std::string& de,
                              const std::string& a) {
    // Equal lengths keep every byte after the match where it was, so the page's offsets stay
    // valid.
    if (de.size() != a.size()) throw std::invalid_argument("texts of different lengths");
    const auto [inicio, tamano] = PaginaRaiz(ruta, tabla);
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    std::string pagina(static_cast<size_t>(tamano), '\0');
    f.seekg(inicio);
    f.read(pagina.data(), tamano);
    // Only the first match in the root page is rewritten.
    const size_t donde = pagina.find(de);
    if (donde == std::string::npos) throw std::runtime_error(de + " not in the root page of " + tabla);
    f.seekp(inicio + static_cast<long>(donde));
    f << a;
}

// The table is rebuilt, not altered: the old table is renamed, the stored CREATE text is run with
// the column put before its last ')', the rows are copied with 0 in it, and the old table is
// dropped. E.g. "CREATE TABLE T (A INTEGER)" becomes "CREATE TABLE T (A INTEGER, OTRA INTEGER NOT
// NULL)".
void BdPrueba::AnadirColumnaObligatoria(const std::string& ruta, const std::string& tabla) {
    auto db = dao::DBEngine::Instancia().OpenDatabase(ruta);
    auto rs = db->OpenRecordset("SELECT sql FROM sqlite_master WHERE name = ?", {tabla});
    if (!rs || rs->Eof()) throw std::runtime_error("no table " + tabla);
    std::string sql = rs->Fields(0).CStr();
    sql.insert(sql.rfind(')'), ", OTRA INTEGER NOT NULL");
    dao::EjecutarGuion(*db, "ALTER TABLE " + tabla + " RENAME TO VIEJA; " + sql + "; INSERT INTO " + tabla +
                                " SELECT *, 0 FROM VIEJA; DROP TABLE VIEJA;");
    db->Close();
}

// The constructor blocks on the promise until the thread holds the exclusive lock or has failed,
// so the lock is in force once it returns.
CerrojoEscritura::CerrojoEscritura(const std::string& ruta, int ms) {
    std::promise<void> tomado;
    auto listo = tomado.get_future();
    hilo_ = std::thread([ruta, ms, tomado = std::move(tomado), fin = fin_.get_future()]() mutable {
        std::shared_ptr<dao::Database> db;
        try {
            db = dao::DBEngine::Instancia().OpenDatabase(ruta);
            db->Execute("BEGIN EXCLUSIVE");
        } catch (...) {
            // The open or BEGIN error reaches the constructor through the promise, and the thread
            // ends without waiting.
            tomado.set_exception(std::current_exception());
            return;
        }
        tomado.set_value();
        // A negative ms waits for the destructor; otherwise the lock ends after ms milliseconds,
        // or sooner if the destructor runs first.
        if (ms >= 0)
            fin.wait_for(std::chrono::milliseconds(ms));
        else
            fin.wait();
        // Rolling back ends the transaction, which releases the exclusive lock.
        db->Rollback();
        db->Close();
    });
    try {
        listo.get();
    } catch (...) {
        // The thread has already returned; joining it before rethrowing keeps a joinable
        // std::thread from being destroyed, which would call std::terminate.
        hilo_.join();
        throw;
    }
}

CerrojoEscritura::~CerrojoEscritura() {
    // Setting fin_ wakes the thread from either wait, and join waits for its rollback and close.
    fin_.set_value();
    hilo_.join();
}

namespace {

// Opens the file through `real`, then gives it `metodos`: the real file methods (taken from the
// first file opened, which every file of the system's layer shares) with some changed by `cambiar`.
template <class Cambiar>
int AbrirCambiado(sqlite3_vfs* real, const char* nombre, sqlite3_file* f, int flags, int* salida,
                  const sqlite3_io_methods*& reales, sqlite3_io_methods& metodos, Cambiar cambiar) {
    const int rc = real->xOpen(real, nombre, f, flags, salida);
    if (rc != SQLITE_OK || !f->pMethods) return rc;
    // The method table is copied and changed only once. Files whose methods differ from the first
    // file's keep their own methods.
    if (!reales) {
        reales = f->pMethods;
        metodos = *f->pMethods;
        cambiar(metodos);
    }
    if (f->pMethods == reales) f->pMethods = &metodos;
    return rc;
}

// State shared by every connection and thread using the layer; the flags and counters are atomic.
struct SinEsperas {
    inline static sqlite3_vfs* real = nullptr;
    inline static const sqlite3_io_methods* metodosReales = nullptr;
    inline static sqlite3_io_methods metodos{};
    inline static std::function<void()> trasConfirmar;
    inline static std::atomic<bool> confirmado = false;
    inline static std::function<void()> alPedirLectura;
    inline static std::atomic<int> lecturasHastaAccion = 0;

    static int Escribir(sqlite3_file* f, const void* datos, int n, sqlite3_int64 donde) {
        // While lleno is set, each write returns SQLITE_FULL without touching the file.
        return CapaSinEsperas::lleno ? SQLITE_FULL : metodosReales->xWrite(f, datos, n, donde);
    }
    static int Bloquear(sqlite3_file* f, int nivel) {
        // exchange clears confirmado, so one commit triggers one call. The action is taken out
        // before it runs, so it cannot run twice and may set a new one.
        if (nivel == SQLITE_LOCK_SHARED && confirmado.exchange(false) && trasConfirmar)
            std::exchange(trasConfirmar, {})();
        // A countdown of shared-lock requests: with n=2 the first request goes 2→1 and the second
        // 1→0, running the action before that lock is taken.
        if (nivel == SQLITE_LOCK_SHARED && lecturasHastaAccion > 0 && --lecturasHastaAccion == 0)
            std::exchange(alPedirLectura, {})();
        return metodosReales->xLock(f, nivel);
    }
    static int Borrar(sqlite3_vfs*, const char* nombre, int sincronizar) {
        const int rc = real->xDelete(real, nombre, sincronizar);
        // A deleted file whose name ends in -journal counts as a committed write.
        if (rc == SQLITE_OK && std::string_view(nombre).ends_with("-journal")) confirmado = true;
        return rc;
    }
    static int Abrir(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida) {
        // The system layer's own answer when a journal cannot be made in its folder.
        if (CapaSinEsperas::sinEscritura && (flags & SQLITE_OPEN_MAIN_JOURNAL)) return SQLITE_READONLY_DIRECTORY;
        return AbrirCambiado(real, nombre, f, flags, salida, metodosReales, metodos, [](sqlite3_io_methods& m) {
            m.xWrite = Escribir;
            m.xLock = Bloquear;
        });
    }
};

}  // namespace

CapaSinEsperas::CapaSinEsperas() {
    // These statics are set at the first construction only; later objects register the same capa
    // again, which makes it the default once more.
    static sqlite3_vfs* real = SinEsperas::real = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs capa = [] {
        sqlite3_vfs v;
        std::memcpy(&v, real, sizeof v);
        v.zName = "capa_sin_esperas";
        v.xOpen = SinEsperas::Abrir;
        v.xDelete = SinEsperas::Borrar;
        // Reports the requested time as slept without sleeping, and counts the call.
        v.xSleep = [](sqlite3_vfs*, int microsegundos) {
            ++CapaSinEsperas::esperas;
            return microsegundos;
        };
        return v;
    }();
    sqlite3_vfs_register(&capa, 1);
}

void CapaSinEsperas::TrasConfirmar(std::function<void()> accion) {
    // Cleared first, so a commit made before this call does not run the new action.
    SinEsperas::confirmado = false;
    SinEsperas::trasConfirmar = std::move(accion);
}

void CapaSinEsperas::AlPedirLectura(int n, std::function<void()> accion) {
    // The countdown is zeroed while the action is replaced, so Bloquear on another thread never
    // runs a half-set action; an n of 0 or less never fires.
    SinEsperas::lecturasHastaAccion = 0;
    SinEsperas::alPedirLectura = std::move(accion);
    SinEsperas::lecturasHastaAccion = n;
}

CapaSinEsperas::~CapaSinEsperas() {
    lleno = false;
    sinEscritura = false;
    SinEsperas::trasConfirmar = {};
    SinEsperas::lecturasHastaAccion = 0;
    SinEsperas::alPedirLectura = {};
    // Only the default is restored; capa stays registered.
    sqlite3_vfs_register(SinEsperas::real, 1);
}

struct CapaAlBorrar::Capa {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    AlBorrar alBorrar;
    inline static Capa* actual = nullptr;
    // Reaches the callback through actual, which the latest constructor sets, and calls it before
    // the real deletion.
    static int Borrar(sqlite3_vfs*, const char* nombre, int sincronizar) {
        actual->alBorrar(nombre, sincronizar);
        return actual->real->xDelete(actual->real, nombre, sincronizar);
    }
};

CapaAlBorrar::CapaAlBorrar(AlBorrar alBorrar) : capa_(new Capa) {
    capa_->alBorrar = std::move(alBorrar);
    // Copies whatever layer is the default at the time, which may be another test layer, and
    // deletes through it.
    std::memcpy(&capa_->vfs, capa_->real = sqlite3_vfs_find(nullptr), sizeof capa_->vfs);
    capa_->vfs.zName = "capa_al_borrar";
    capa_->vfs.xDelete = Capa::Borrar;
    Capa::actual = capa_;
    sqlite3_vfs_register(&capa_->vfs, 1);
}

// Unregistered before the delete, so the engine cannot call into freed memory.
CapaAlBorrar::~CapaAlBorrar() {
    sqlite3_vfs_unregister(&capa_->vfs);
    Capa::actual = nullptr;
    delete capa_;
}

namespace {

struct Mortal {
    inline static sqlite3_vfs vfs{};
    inline static sqlite3_vfs* real = nullptr;
    inline static const sqlite3_io_methods* metodosReales = nullptr;
    inline static sqlite3_io_methods metodos{};
    // Steps left before the kill; zero means disarmed.
    inline static std::atomic<int> pasos = 0;

    static int Escribir(sqlite3_file* f, const void* datos, int n, sqlite3_int64 donde) {
        CapaMortal::Paso();
        return metodosReales->xWrite(f, datos, n, donde);
    }
    static int Truncar(sqlite3_file* f, sqlite3_int64 tamano) {
        CapaMortal::Paso();
        return metodosReales->xTruncate(f, tamano);
    }
    static int Sincronizar(sqlite3_file* f, int flags) {
        CapaMortal::Paso();
        return metodosReales->xSync(f, flags);
    }
    static int Borrar(sqlite3_vfs*, const char* nombre, int sincronizar) {
        CapaMortal::Paso();
        return real->xDelete(real, nombre, sincronizar);
    }
    static int Abrir(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida) {
        // The system layer's own answer when a journal cannot be made in its folder.
        if (CapaSinEsperas::sinEscritura && (flags & SQLITE_OPEN_MAIN_JOURNAL)) return SQLITE_READONLY_DIRECTORY;
        return AbrirCambiado(real, nombre, f, flags, salida, metodosReales, metodos, [](sqlite3_io_methods& m) {
            m.xWrite = Escribir;
            m.xTruncate = Truncar;
            m.xSync = Sincronizar;
        });
    }
};

}  // namespace

CapaMortal::CapaMortal(int pasos) {
    Mortal::pasos = pasos;
    std::memcpy(&Mortal::vfs, Mortal::real = sqlite3_vfs_find(nullptr), sizeof Mortal::vfs);
    Mortal::vfs.zName = "capa_mortal";
    Mortal::vfs.xOpen = Mortal::Abrir;
    Mortal::vfs.xDelete = Mortal::Borrar;
    sqlite3_vfs_register(&Mortal::vfs, 1);
}

// Zeroing pasos makes later Paso calls do nothing.
CapaMortal::~CapaMortal() {
    sqlite3_vfs_unregister(&Mortal::vfs);
    Mortal::pasos = 0;
}

void CapaMortal::Paso() {
    // With pasos 3 the steps go 3→2, 2→1, and then 1→0, which raises SIGKILL before the third
    // operation reaches the real layer.
    if (Mortal::pasos > 0 && --Mortal::pasos == 0) raise(SIGKILL);
}

namespace {

// Forks a child that runs `escribir`, calling `alConfirmar` at the last moment of its commit (its
// journal about to be deleted).
pid_t EscribirEnHijo(const std::function<void()>& escribir, const std::function<void()>& alConfirmar) {
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    // The layer is made only in the child, so only the child's deletions are watched. _exit ends
    // the child without running the parent's exit handlers: 3 if escribir threw, 0 otherwise.
    if (pid == 0) {
        CapaAlBorrar capa([&](const std::string& nombre, int) {
            if (nombre.ends_with("-journal")) alConfirmar();
        });
        try {
            escribir();
        } catch (...) {
            _exit(3);
        }
        _exit(0);
    }
    return pid;
}

}  // namespace

void MatarAlConfirmar(const std::function<void()>& escribir) {
    const pid_t pid = EscribirEnHijo(escribir, [] { raise(SIGKILL); });
    int estado = 0;
    waitpid(pid, &estado, 0);
    // Only a death by SIGKILL counts. A normal exit means the commit was never reached or escribir
    // threw.
    if (!WIFSIGNALED(estado) || WTERMSIG(estado) != SIGKILL) throw std::runtime_error("the write was not killed");
}

GuardadoDetenido::GuardadoDetenido(const std::function<void()>& escribir) {
    // listo carries one byte from child to parent at the commit. seguir blocks the child until the
    // parent writes a byte or closes its end.
    int listo[2], seguir[2];
    if (pipe2(listo, O_CLOEXEC) != 0 || pipe2(seguir, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = EscribirEnHijo(escribir, [&] {
        close(listo[0]);
        close(seguir[1]);
        char c = 'x';
        // If the write or the read fails, the child exits with 4 before finishing its commit.
        if (write(listo[1], &c, 1) != 1 || read(seguir[0], &c, 1) < 0) _exit(4);
    });
    // The parent closes the ends it does not use, so when the child exits its last writer of listo
    // is gone and the read below sees end of file.
    close(listo[1]);
    close(seguir[0]);
    seguir_ = seguir[1];
    char c;
    // A read of 0 bytes means the child exited without reaching its commit. It is then reaped and
    // the constructor throws.
    const bool detenido = read(listo[0], &c, 1) == 1;
    close(listo[0]);
    if (!detenido) {
        Seguir();
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("the write did not reach its commit");
    }
}

void GuardadoDetenido::Seguir() {
    // Closing the write end makes the child's read return 0, and the child then finishes its
    // commit. The -1 makes a second call do nothing.
    if (seguir_ >= 0) close(std::exchange(seguir_, -1));
}

GuardadoDetenido::~GuardadoDetenido() {
    Seguir();
    // Reaps the child, after letting it go on if Seguir was not already called.
    waitpid(pid_, nullptr, 0);
}
