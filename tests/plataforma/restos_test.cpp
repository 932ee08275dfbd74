// The test run's own throw-away folders: what a run killed by Ctrl+C or a time limit left in the
// temporary folder is removed by the next run, and nothing of a run still going is touched.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "comun/bd_prueba.h"

namespace fs = std::filesystem;

namespace {

// The id of a process that has ended and been reaped.
pid_t PidTerminado() {
    const pid_t hijo = fork();
    if (hijo == 0) _exit(0);
    waitpid(hijo, nullptr, 0);
    return hijo;
}

}  // namespace

TEST(RestosDePruebas, LaSiguientePasadaQuitaLosDeUnaPasadaMuerta) {
    BdPrueba bd;  // a folder of this run's own, in the temporary folder given below
    const fs::path temporal = bd.Dir() + "/tmp";
    const fs::path muerto = temporal / ("oxalde-" + std::to_string(PidTerminado()) + "-aB3dE5");
    const fs::path vivo = temporal / ("oxalde-" + std::to_string(getppid()) + "-fG7hI9");
    const fs::path ajeno = temporal / "oxalde-hogar-jK1lM3";
    for (const auto& c : {muerto / "backups", vivo, ajeno}) fs::create_directories(c);
    fs::permissions(muerto / "backups", fs::perms::owner_read | fs::perms::owner_exec);

    // A new test program started there, as ctest starts one.
    const std::string orden = "env -u OXALDE_HOGAR_PRUEBA -u OXALDE_PRUEBA_PID TMPDIR=" + temporal.string() + " " +
                              fs::read_symlink("/proc/self/exe").string() + " --gtest_filter=-* >/dev/null";
    ASSERT_EQ(std::system(orden.c_str()), 0);

    EXPECT_FALSE(fs::exists(muerto));
    EXPECT_TRUE(fs::exists(vivo));
    EXPECT_TRUE(fs::exists(ajeno));
    EXPECT_EQ(std::distance(fs::directory_iterator(temporal), fs::directory_iterator()), 2);  // nothing new
}
