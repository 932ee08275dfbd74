#include "hogar_prueba.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace prueba {
namespace {

constexpr const char* kMarca = "OXALDE_HOGAR_PRUEBA";
constexpr const char* kDueno = "OXALDE_PRUEBA_PID";  // the run's first process, for its children
constexpr std::string_view kPrefijo = "oxalde-";

std::string Temporal() {
    const char* temporal = std::getenv("TMPDIR");
    return temporal && *temporal ? temporal : "/tmp";
}

// A folder "oxalde-<pid>-…" of this user whose process is gone: left by a run that was killed.
bool EsResto(const std::filesystem::directory_entry& e) {
    const std::string nombre = e.path().filename().string();
    if (nombre.rfind(kPrefijo, 0) != 0) return false;
    char* fin = nullptr;
    const long pid = std::strtol(nombre.c_str() + kPrefijo.size(), &fin, 10);
    struct stat st {};
    if (pid <= 0 || *fin != '-' || lstat(e.path().c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// A test may have left a folder without write permission inside: give it back first.
void Quitar(const std::filesystem::path& carpeta) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(carpeta, ec); !ec && it != fs::end(it); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(carpeta, ec);
}

void BarrerRestos() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Temporal(), ec))
        if (EsResto(e)) Quitar(e.path());
}

// Removed by the process that made it, never by a forked child that happens to exit normally.
struct Hogar {
    std::string ruta;
    pid_t dueno = 0;
    ~Hogar() {
        if (!ruta.empty() && getpid() == dueno) Quitar(ruta);
    }
};

}  // namespace

void HogarPropio() {
    if (std::getenv(kMarca)) return;
    BarrerRestos();
    setenv(kDueno, std::to_string(getpid()).c_str(), 1);
    std::string plantilla = PlantillaTemporal();
    if (!mkdtemp(plantilla.data())) {
        std::perror(("cannot make a home for the tests in " + plantilla).c_str());
        std::exit(1);
    }
    static const Hogar hogar{plantilla, getpid()};
    setenv("HOME", plantilla.c_str(), 1);
    for (auto [variable, carpeta] : {std::pair{"XDG_CONFIG_HOME", "/.config"},
                                     {"XDG_CACHE_HOME", "/.cache"},
                                     {"XDG_DATA_HOME", "/.local/share"},
                                     {"XDG_STATE_HOME", "/.local/state"},
                                     {"XDG_RUNTIME_DIR", "/.runtime"}})
        setenv(variable, (plantilla + carpeta).c_str(), 1);
    // The toolkit makes a runtime folder of its own in the temporary folder when this one is
    // missing, and leaves it there.
    mkdir((plantilla + "/.runtime").c_str(), 0700);
    setenv(kMarca, plantilla.c_str(), 1);
}

std::string PlantillaTemporal() {
    const char* dueno = std::getenv(kDueno);
    return Temporal() + "/" + std::string(kPrefijo) + (dueno ? dueno : std::to_string(getpid())) + "-XXXXXX";
}

}  // namespace prueba
