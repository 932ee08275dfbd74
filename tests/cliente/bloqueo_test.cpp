// Another program keeping the user's database locked, and a full disk, met while the program runs:
// the user is told so in words naming the file, and the program and its windows go on as they
// were, the unsaved record still in its window, saved by the next Accept once the file is free.
#include <QLineEdit>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolBar>

#include "cliente/declaracion731_prueba.h"
#include "cliente/ficheros_prueba.h"
#include "cliente/ventana_prueba.h"
#include "form731/FrmDatos731.h"
#include "form731/buffers731.h"
#include "form731/cDatos731.h"
#include "form731/liquidacion731.h"
#include "intercambio/importacion.h"
#include "principal/FrmIdioma.h"
#include "principal/aplicacion.h"
#include "registro/FrmDecLista.h"
#include "registro/FrmDecResumen.h"
#include "registro/cDecDatos.h"
#include "compartido/cDecResumen.h"
#include "registro/frmDecDatos.h"
#include "controles/FlexGrid.h"
#include "GarobelLib/registro.h"
#include "impresion/FrmImOf.h"
#include "intercambio/frmimport.h"
#include "impresion/ImpresoraGrabadora.h"
#include "compartido/cImOf.h"
#include "form732/FrmDatos732.h"
#include "principal/registros_compartidos.h"
#include "registro/cDecLista.h"

using namespace oxalde;

namespace {

using prueba::Control;
using prueba::Pausa;
using prueba::Teclear;

// Another program (a process of its own) holding the file's exclusive lock from construction
// until Soltar().
class OtroPrograma {
public:
    explicit OtroPrograma(const QString& ruta) {
        proceso_.start(QStringLiteral(OXALDE_PYTHON3),
                       {"-c", "import sqlite3, sys\n"
                              "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                              "c.execute('BEGIN EXCLUSIVE')\n"
                              "print('tomado', flush=True)\n"
                              "sys.stdin.read()\n"
                              "c.execute('ROLLBACK')\n",
                        ruta});
        EXPECT_TRUE(proceso_.waitForReadyRead(10000));
        EXPECT_EQ(proceso_.readAllStandardOutput().trimmed(), "tomado");
    }
    ~OtroPrograma() { Soltar(); }
    void Soltar() {
        if (proceso_.state() == QProcess::NotRunning) return;
        proceso_.closeWriteChannel();
        EXPECT_TRUE(proceso_.waitForFinished(10000));
        EXPECT_EQ(proceso_.exitCode(), 0) << proceso_.readAllStandardError().toStdString();
    }

private:
    QProcess proceso_;
};

// The print recorder in place of the printer while it lives.
struct ConGrabadora {
    std::shared_ptr<ImpresoraGrabadora> impresora = std::make_shared<ImpresoraGrabadora>();
    ConGrabadora() { EstablecerImpresora(impresora); }
    ~ConGrabadora() { EstablecerImpresora(nullptr); }
    // Whether some page printed exactly `texto`.
    bool Impreso(const QString& texto) const {
        for (const Llamada& l : impresora->llamadas)
            if (l.op == QLatin1String("Print") && l.texto == texto) return true;
        return false;
    }
};

// The names of the records the windows share that differ from `antes`, but for `salvo`.
std::vector<std::string> Cambiados(const RegistrosCompartidos& antes, const char* salvo = "") {
    const RegistrosCompartidos ahora;
    const std::pair<const char*, bool> iguales[] = {
        {"cDecResumen", ahora.resumen == antes.resumen}, {"cDecDatos", ahora.declarante == antes.declarante},
        {"cDecLista", ahora.lista == antes.lista},       {"cDatos731", ahora.datos731 == antes.datos731},
        {"cDatos732", ahora.datos732 == antes.datos732}, {"cImOf", ahora.impresion == antes.impresion},
        {"CEntrada", ahora.entrada == antes.entrada},    {"cFecha", ahora.fecha == antes.fecha},
    };
    std::vector<std::string> r;
    for (const auto& [nombre, igual] : iguales)
        if (!igual && std::string_view(nombre) != salvo) r.push_back(nombre);
    return r;
}

class Bloqueo : public prueba::Principal {
protected:
    CapaSinEsperas capa;  // before any connection of the test is opened

    QString Mod() const { return QString::fromStdString(bd.Mod()); }
    // The lock message as the program shows it, in the language in use.
    QString EnUso(const QString& archivo) const {
        return LoadResString(kIdMsgArchivoEnUso + DesplIdioma).arg(QDir::toNativeSeparators(archivo));
    }
    // A toolbar button of the main window, as the user presses it.
    QWidget* Boton(int numero) const {
        return prueba::Control<QToolBar>(ventana, "Toolbar1")->widgetForAction(ventana->Boton(numero));
    }
    // The main menus' state and the captions of the recent entries shown.
    std::string Menus() const {
        std::string s = Foto(*ventana);
        for (int i = 1; i <= 4; ++i)
            if (ventana->Reciente(i)->isVisible()) s += " | " + ventana->Reciente(i)->text().toStdString();
        return s;
    }
    // Presses Accept in `w` (the messages so far cleared); another program takes the file the
    // moment the save has committed, and holds it until the answer goes.
    std::unique_ptr<OtroPrograma> AceptarYQueOtroLoTome(QWidget* w) {
        std::unique_ptr<OtroPrograma> otro;
        CapaSinEsperas::TrasConfirmar([&] { otro = std::make_unique<OtroPrograma>(Mod()); });
        mensajes.clear();
        QTest::mouseClick(Control<QPushButton>(w, "cmdAceptar"), Qt::LeftButton);
        Pausa();
        CapaSinEsperas::TrasConfirmar({});  // not left pointing at this function's `otro`
        return otro;
    }
    // `accion` done, and what it posts run, while another program holds the file (if `bloqueado`).
    void BajoBloqueo(const std::function<void()>& accion, bool bloqueado = true) {
        auto otro = bloqueado ? std::make_unique<OtroPrograma>(Mod()) : nullptr;
        accion();
        Pausa();
    }
    void OlvidarMensajes() {
        mensajes.clear();
        titulos.clear();
    }
    void CerrarHijas() {
        ventana->Area()->closeAllSubWindows();
        Pausa();
    }
    // One stored quarterly form-731 declaration of 2012 3T of a taxpayer (1 unless told), with an
    // account; answers its key.
    vb::Long Declaracion(vb::Long csco = 1) {
        prueba::Declaracion731 x;
        x.CabeceraDelPrimerDeclarante();
        x.r.CSCO(csco);
        x.r.NOMBRE("DECLARANTE 1");
        x.Cabecera(20120930, 2012, "3T");
        x.d.MODO("A");
        x.d.MODOP("P");
        x.d.BASE4(1000);
        x.d.CC(prueba::IbanValido());
        CalcularLiquidacion(x.d, x.r);
        vb::Variant buffer = BufferDeclaracion731(x.d, x.r);
        return x.d.GuardarDeclaracion(buffer);
    }
    // The editor of the stored quarterly declaration `csde`, opened to change it.
    FrmDatos731* Editor731(vb::Long csde) {
        auto& d = cDatos731::Instancia();
        d.MODO("C");
        d.MODOP("P");
        d.CSDE(csde);
        ventana->MostrarHija(new FrmDatos731);
        Pausa();
        return Hija<FrmDatos731>();
    }
    // A taxpayer's window with its NIF, its name and an address typed.
    QWidget* TeclearDeclarante(QWidget* w, const char* dni, const char* nombre) {
        const char* const cajas[] = {"txtdni", "txtnombre", "txtdomicilio", "txtcodpos", "txtcodmun"};
        const char* const textos[] = {dni, nombre, "NAGUSIA", "20001", "79"};
        for (int i = 0; i < 5; ++i) Teclear(Control<QLineEdit>(w, cajas[i]), textos[i]);
        return w;
    }
    // The declarations window of taxpayer `csco` as `entrada` opens it, in front.
    FrmDecResumen* Declaraciones(const char* entrada = "A", vb::Long csco = 1) {
        cDecResumen::Instancia().ENTRADA(entrada);
        cDecResumen::Instancia().CSCO(csco);
        ventana->MostrarDeclaraciones();
        return Activa<FrmDecResumen>();
    }
    // Print pressed in the declarations window in front, `jugar` playing the user in its dialog.
    void Imprimir(const std::function<void(QDialog&)>& jugar) {
        alModal = [&jugar](QDialog& d) {
            d.show();
            jugar(d);
            return d.result();
        };
        QTest::mouseClick(Control(Activa<FrmDecResumen>(), "cmdImprimir"), Qt::LeftButton);
        alModal = {};
    }
};

// A save through the real window while another program holds the file: the lock is said naming
// the file (in the language in use), nothing is written, the window stays with what was typed,
// and Accept saves it once the other program lets go. A taxpayer in Spanish, a form-731
// declaration in Basque.
TEST_F(Bloqueo, UnGuardadoBloqueadoSeDiceLaVentanaSigueYLuegoSeGuarda) {
    Declarantes(1);
    Abrir();
    struct Caso {
        const char* caso;
        std::function<QWidget*()> abrir;  // the window, with an unsaved record typed in
        const char* caja;
        QString tecleado;
        const char* guardado;  // a query that counts the saved record
    } casos[] = {
        {"new taxpayer", [this]() -> QWidget* {
             ventana->mnuNuevoDeclarante_Click();
             return TeclearDeclarante(Hija<frmDecDatos>(), "11111111H", "BEA");
         }, "txtnombre", "BEA", "SELECT COUNT(*) FROM T01_DECLARANTES WHERE T01_NOMBRE = 'BEA'"},
        {"declaration", [this]() -> QWidget* {
             CEntrada::Instancia().IDI("E");
             auto* w = Editor731(Declaracion());
             Teclear(Control<QLineEdit>(w, "txtbase4"), "20");
             return w;
         }, "txtbase4", "20,00", "SELECT COUNT(*) FROM T03_731DECLA WHERE T03_BASE4 = 2000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        QWidget* w = c.abrir();
        ASSERT_NE(w, nullptr);
        mensajes.clear();
        {
            OtroPrograma otro(Mod());
            QTest::mouseClick(Control<QPushButton>(w, "cmdAceptar"), Qt::LeftButton);
            Pausa();
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].texto.toStdString(), EnUso(Mod()).toStdString());
            EXPECT_EQ(mensajes[0].estilo, vbExclamation);
            ASSERT_EQ(ventana->Area()->activeSubWindow()->widget(), w);
            EXPECT_EQ(Control<QLineEdit>(w, c.caja)->text(), c.tecleado);
        }
        EXPECT_EQ(Valor(c.guardado).CLng(), 0);
        QTest::mouseClick(Control<QPushButton>(w, "cmdAceptar"), Qt::LeftButton);
        Pausa();
        EXPECT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(Valor(c.guardado).CLng(), 1);
        EXPECT_NE(Hija<FrmDecResumen>(), nullptr);
        CerrarHijas();
    }
}

// Another program takes the file the moment a new taxpayer's save has committed: the user is
// told the taxpayer was saved and its declarations could not open for the lock (not that nothing
// was saved, so as to type it again), and the window's record is the stored taxpayer (its key
// from the save itself, no longer new), so that the next Accept on it updates that taxpayer
// instead of calling its NIF taken. The main menus come back as they were last read.
TEST_F(Bloqueo, UnBloqueoTrasGuardarUnNuevoDejaElDeclaranteGuardadoYNoNuevo) {
    Declarantes(1);
    Abrir();
    ventana->mnuNuevoDeclarante_Click();
    auto* w = Hija<frmDecDatos>();
    ASSERT_NE(w, nullptr);
    TeclearDeclarante(w, "11111111H", "BEA");
    std::unique_ptr<OtroPrograma> otro = AceptarYQueOtroLoTome(w);
    ASSERT_NE(otro, nullptr);
    // First the save and the window; the menus, read again after it, may still meet the lock.
    ASSERT_FALSE(mensajes.empty());
    EXPECT_EQ(mensajes[0].texto.toStdString(),
              LoadResString(kIdMsgDeclaranteGuardadoSinDeclaraciones).arg(EnUso(Mod())).toStdString());
    EXPECT_EQ(mensajes[0].estilo, vbExclamation);
    for (size_t i = 1; i < mensajes.size(); ++i) EXPECT_EQ(mensajes[i].texto.toStdString(), EnUso(Mod()).toStdString());
    EXPECT_EQ(Hija<frmDecDatos>(), nullptr);
    EXPECT_EQ(Hija<FrmDecResumen>(), nullptr);
    EXPECT_EQ(Menus(), "mnu=11 bot=11111 imp=0 d=1000 | 1 - 12345678Z - DECLARANTE 1");
    otro.reset();
    const vb::Long csco = Valor("SELECT T01_CSCO FROM T01_DECLARANTES WHERE T01_DNI = '11111111H'").CLng();
    ASSERT_GT(csco, 0);
    auto& d = cDecDatos::Instancia();
    EXPECT_EQ(d.MODO(), "C");
    EXPECT_EQ(d.CSCO(), csco);
    EXPECT_EQ(cDecResumen::Instancia().CSCO(), csco);

    // The next Accept, in the window still open or in the one opened again on the record.
    if (!Hija<frmDecDatos>()) {
        CerrarHijas();
        ventana->MostrarHija(new frmDecDatos);
    }
    w = Hija<frmDecDatos>();
    ASSERT_NE(w, nullptr);
    Teclear(Control<QLineEdit>(w, "txtnombre"), "BEA BIS");
    mensajes.clear();
    QTest::mouseClick(Control<QPushButton>(w, "cmdAceptar"), Qt::LeftButton);
    Pausa();
    EXPECT_TRUE(mensajes.empty()) << mensajes.front().texto.toStdString();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM T01_DECLARANTES").CLng(), 2);
    EXPECT_EQ(Valor("SELECT T01_NOMBRE FROM T01_DECLARANTES WHERE T01_CSCO = " + std::to_string(csco)).CStr(),
              "BEA BIS");
}

// The same for a declaration: another program takes the file the moment the editor's save has
// committed, so the declarations window cannot open; the user is told the declaration was saved
// (first and only: no lock message before it, from reading the menus as the editor closes), and
// the main menus come back as they were last read.
TEST_F(Bloqueo, UnBloqueoTrasGuardarUnaDeclaracionDiceQueSeGuardo) {
    Declarantes(1);
    Abrir();
    auto* w = Editor731(Declaracion());
    ASSERT_NE(w, nullptr);
    Teclear(Control<QLineEdit>(w, "txtbase4"), "20");
    std::unique_ptr<OtroPrograma> otro = AceptarYQueOtroLoTome(w);
    ASSERT_NE(otro, nullptr);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto.toStdString(),
              LoadResString(kIdMsgDeclaracionGuardadaSinLista).arg(EnUso(Mod())).toStdString());
    EXPECT_EQ(mensajes[0].estilo, vbExclamation);
    EXPECT_TRUE(ventana->Area()->subWindowList().isEmpty());
    EXPECT_EQ(Menus(), "mnu=11 bot=11111 imp=0 d=1000 | 1 - 12345678Z - DECLARANTE 1");
    EXPECT_EQ(cDecResumen::Instancia().Ejercicio(), 2012);  // the header not emptied by the failed load
    otro.reset();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM T03_731DECLA WHERE T03_BASE4 = 2000").CLng(), 1);
}

// One action, one message: while another program holds the file, each way the declarations window
// opens a declaration of either form, its printout or its taxpayer says the lock once, under the
// declarations window's caption, and leaves that window as it was: in front, the row selected,
// the menus and every record the windows share untouched. Once the file is free the declaration
// opens.
TEST_F(Bloqueo, UnaAccionBloqueadaEnLasDeclaracionesLoDiceUnaVezYLasDeja) {
    Declarantes(1);
    Abrir();
    const vb::Long d731 = Declaracion();
    Sql("INSERT INTO T02_COMUNDECLA (T02_CSDE, T02_CSCO, T02_MODELO, T02_MODO, T02_FECHA, T02_EJERCICIO, "
        "T02_PERIODO, T02_TIPOLOGIA) VALUES (9, 1, '732', 'P', 20130331, 2013, '1T', 2)");
    Sql("INSERT INTO T04_732DECLA (T04_CSDE, T04_CLASIF) VALUES (9, 1234)");
    auto& r = cDecResumen::Instancia();
    auto* w = Declaraciones();
    ASSERT_NE(w, nullptr);
    auto* g = Control<FlexGrid>(w, "flxDeclaraciones");
    const auto fila = [&](vb::Long csde) {
        for (int f = 1; f < g->Rows(); ++f)
            if (g->TextMatrix(f, 0).toInt() == csde) return f;
        return 0;
    };
    const auto centro = [&](vb::Long csde) { return g->visualRect(g->model()->index(fila(csde) - 1, 1)).center(); };
    const auto boton = [&](const char* nombre) {
        return [&, nombre] { QTest::mouseClick(Control<QPushButton>(w, nombre), Qt::LeftButton); };
    };
    const struct {
        const char* caso;
        vb::Long csde;
        std::function<void()> pulsar;
        std::function<void()> preparar = {};  // before the other program takes the file
    } casos[] = {
        {"Datos, 731", d731, boton("cmdDatos")},
        {"Alt+D, 732", 9, [&] { prueba::Accionar(nullptr, Control<QPushButton>(w, "cmdDatos")->text(), true); }},
        {"double click, 731", d731, [&] { QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centro(d731)); }},
        {"Enter, 732", 9, [&] { QTest::keyClick(g, Qt::Key_Return); }},
        {"print, 731", d731, boton("cmdImprimir")},
        {"print, 732", 9, boton("cmdImprimir")},
        {"taxpayer", 9, boton("cmdDeclarante")},
        {"new declaration, Accept", 9, [&] { QTest::mouseClick(Control(w, "ImgNueva1"), Qt::LeftButton); },
         [&] { QTest::keyClick(g, Qt::Key_P, Qt::ControlModifier); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro(c.csde));
        ASSERT_EQ(r.CSDE(), c.csde);
        if (c.preparar) c.preparar();
        const std::string menus = Menus();
        OlvidarMensajes();
        const RegistrosCompartidos antes;
        BajoBloqueo([&] {
            c.pulsar();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !mensajes.empty(); }, 1000));  // an access key clicks late
        });
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].texto.toStdString(), EnUso(Mod()).toStdString());
        EXPECT_EQ(titulos[0].toStdString(), Cadena(kIdTituloDeclaranteDeclaraciones).toStdString());
        ASSERT_EQ(ventana->Area()->subWindowList().size(), 1);
        ASSERT_EQ(Activa<FrmDecResumen>(), w);
        EXPECT_EQ(g->Row(), fila(c.csde));
        EXPECT_EQ(r.CSDE(), c.csde);
        EXPECT_EQ(Menus(), menus);
        EXPECT_EQ(Cambiados(antes), std::vector<std::string>{});
        EXPECT_TRUE(modales.empty());
    }
    QTest::mouseClick(Control(w, "ImgNueva0"), Qt::LeftButton);  // the new header given up
    Pausa();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro(d731));
    QTest::mouseClick(Control<QPushButton>(w, "cmdDatos"), Qt::LeftButton);
    Pausa();
    EXPECT_NE(Activa<FrmDatos731>(), nullptr);
    EXPECT_EQ(mensajes.size(), 1u);
}

// A way out of a window while another program holds the file says the lock once, in the user's
// language and under the window's caption, and leaves the window open with what it holds, nothing
// opened, and every record the windows share as it was; once the file is free the same way out
// goes through to the declarations window. An existing taxpayer's window (nothing to save), both
// forms' editors, a new declaration's, the taxpayer list, and the print dialog (whose message also
// counts the copies printed), also as the declarations window opens it, modal; and the main
// window's own openings of a taxpayer's declarations (a recent entry, Open with one taxpayer).
TEST_F(Bloqueo, UnaSalidaBloqueadaLoDiceUnaVezYDejaLaVentana) {
    ConGrabadora grabadora;
    GarobelLib::RegistrarClases();
    Sql("INSERT INTO T01_DECLARANTES (T01_DNI, T01_NOMBRE, T01_DOMICILIO, T01_CODPROV, T01_CODPOS, T01_CODMUN) "
        "VALUES ('11111111H', 'BEA', 'NAGUSIA', 20, 20001, 79)");
    const vb::Long clave = Declaracion();
    Sql("INSERT INTO T02_COMUNDECLA (T02_CSDE, T02_CSCO, T02_MODELO, T02_MODO, T02_FECHA, T02_EJERCICIO, "
        "T02_PERIODO, T02_TIPOLOGIA) VALUES (9, 1, '732', 'T', 20130115, 2013, 'OA', 2)");
    Sql("INSERT INTO T04_732DECLA (T04_CSDE, T04_CLASIF, T04_TMEDIO) VALUES (9, 1234, 'V')");
    auto& opciones = cImOf::Instancia();
    opciones.CSCO(1);
    opciones.CSDE(clave);
    opciones.Modelo("731");
    Abrir();
    const auto declarante = [this](const char* tecleado) {
        return [this, tecleado]() -> QWidget* {
            cDecDatos::Instancia().MODO("C");
            cDecDatos::Instancia().CSCO(1);
            ventana->MostrarHija(new frmDecDatos);
            if (*tecleado) Teclear(Control<QLineEdit>(Hija<frmDecDatos>(), "txtnombre"), tecleado);
            return Hija<frmDecDatos>();
        };
    };
    // An editor as the declarations window opens it, the header that of its declaration.
    const auto editor = [this](int tipologia, const char* modo, const char* modop, vb::Long csde) {
        return [=, this]() -> QWidget* {
            prueba::Declaracion731 x;
            const bool t = QLatin1String(modop) == kModoTransporte;
            x.r.Modelo(tipologia == kTipologia731 ? "731" : "732");
            x.r.TIPOLOGIA(vb::Byte(tipologia));
            x.r.MODOP(modop);
            x.r.CSDE(csde);
            x.Cabecera(t ? 20130115 : 20120930, t ? 2013 : 2012, t ? "OA" : "3T");
            ventana->MostrarEditor(tipologia, modo, modop, csde);
            return Activa<QWidget>();
        };
    };
    const auto lista = [this]() -> QWidget* {
        cDecLista::Instancia().MODO(kListaAbrir);
        ventana->MostrarHija(new FrmDecLista);
        auto* l = Hija<FrmDecLista>();
        FlexGrid* g = l->flxDeclarantes();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
        return l;
    };
    std::unique_ptr<FrmImOf> dialogo;
    const auto imprimir = [&]() -> QWidget* { return (dialogo = std::make_unique<FrmImOf>()).get(); };
    const auto pulsar = [](const char* b) {
        return [b](QWidget* w) { QTest::mouseClick(Control(w, b), Qt::LeftButton); };
    };
    const auto cerrar = [](QWidget* w) { (w->isWindow() ? w : w->parentWidget())->close(); };
    const auto escape = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
    struct Caso {
        const char* caso;
        int idioma;
        std::function<QWidget*()> abrir;  // null when the row runs in the window it opens
        std::function<void(QWidget*)> salir;
        const char* mensaje;  // %1 the lock's own text
        bool sigueBloqueado = false;  // the second try meets the lock too
        bool imprime = false;         // the dialog's choices reach the print job's record first
    };
    std::function<void(const Caso&, QWidget*)> probar;
    // Print from the declarations window: the row runs in the dialog while it is shown.
    const auto desdeDeclaraciones = [&](const Caso& c) {
        cDecResumen::Instancia().CSDE(clave);
        Declaraciones("P");
        Imprimir([&](QDialog& d) { probar(c, &d); });
    };
    const auto principal = [this]() -> QWidget* { return ventana; };
    const auto reciente = [this](QWidget*) {
        QMenu* menu = ventana->MenuDeclarante();
        menu->popup(ventana->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ventana->Reciente(1)).center());
    };
    const Caso casos[] = {
        {"main window, recent taxpayer", 0, principal, reciente, "%1"},
        {"main window, Open with one taxpayer", kDesplEuskera, principal,
         [this](QWidget*) { QTest::mouseClick(Boton(2), Qt::LeftButton); }, "%1"},
        {"taxpayer, Cancel", 0, declarante("BEA BIS"), pulsar("cmdCancelar"), "%1"},
        {"taxpayer, unchanged Accept", 0, declarante(""), pulsar("cmdAceptar"), "%1"},
        {"taxpayer, close box", kDesplEuskera, declarante("BEA BIS"), cerrar, "%1"},
        {"form 731, Cancel", 0, editor(kTipologia731, "C", "P", clave), pulsar("cmdCancelar"), "%1"},
        {"form 731, unchanged Accept", kDesplEuskera, editor(kTipologia731, "C", "P", clave), pulsar("cmdAceptar"),
         "%1"},
        {"form 732, transport, Cancel", kDesplEuskera, editor(kTipologia732, "C", "T", 9), pulsar("cmdCancelar"), "%1"},
        {"new form 731, Cancel", 0, editor(kTipologia731, "A", "P", 0), pulsar("cmdCancelar"), "%1"},
        {"taxpayer list, Accept", 0, lista, pulsar("cmdAceptar"), "%1"},
        {"print", 0, imprimir, pulsar("btnAceptar"),
         "Se ha producido un error al imprimir:\n%1\nCopias ya impresas: 0 de 2", false, true},
        {"print, Basque", kDesplEuskera, imprimir, pulsar("btnAceptar"),
         "Errore bat gertatu da inprimatzean:\n%1\nInprimatutako aleak: 0 / 2", false, true},
        {"print from the declarations, Cancel", 0, nullptr, pulsar("btnCancelar"), "%1"},
        {"print from the declarations, Escape", 0, nullptr, escape, "%1"},
        {"print from the declarations, close box", kDesplEuskera, nullptr, cerrar, "%1"},
        {"print, Cancel twice under a lock", 0, imprimir, pulsar("btnCancelar"), "%1", true},
        {"print from the declarations, close box twice under a lock", kDesplEuskera, nullptr, cerrar, "%1", true},
    };
    probar = [&](const Caso& c, QWidget* w) {
        ASSERT_NE(w, nullptr);
        auto* nombre = w->findChild<QLineEdit*>("txtnombre");
        const QString tenia = nombre ? nombre->text() : QString();
        const auto abiertas = ventana->Area()->subWindowList().size();
        OlvidarMensajes();
        const RegistrosCompartidos antes;
        BajoBloqueo([&] { c.salir(w); });
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].texto.toStdString(), QString(c.mensaje).arg(EnUso(Mod())).toStdString());
        EXPECT_EQ(titulos[0], w->windowTitle());
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(ventana->Area()->subWindowList().size(), abiertas);
        EXPECT_EQ(nombre ? nombre->text() : QString(), tenia);
        EXPECT_EQ(Cambiados(antes, c.imprime ? "cImOf" : ""), std::vector<std::string>{});
        // A taxpayer window kept after a refused Cancel still looks up and stores what is typed.
        if (auto* via = w->findChild<QLineEdit*>("txtvia"); via && !QString(c.caso).endsWith("Accept")) {
            prueba::Teclear(via, "AV");
            EXPECT_EQ(cDecDatos::Instancia().VIA(), "AV");
        }
        QPointer<QWidget> ventanaSalida = w;
        BajoBloqueo([&] { c.salir(w); }, c.sigueBloqueado);
        EXPECT_TRUE(!ventanaSalida || !ventanaSalida->isVisible() || w == ventana);
        EXPECT_EQ(mensajes.size(), c.sigueBloqueado ? 2u : 1u);
        if (c.sigueBloqueado) {  // back to the main window, its menus on
            EXPECT_EQ(ventana->Area()->subWindowList().size(), abiertas);
            EXPECT_EQ(Menus().substr(0, 22), "mnu=11 bot=11111 imp=0");
        } else {
            EXPECT_NE(Activa<FrmDecResumen>(), nullptr);
        }
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DesplIdioma = c.idioma;
        cFecha::Instancia().fecidioma(c.idioma ? "E" : "C");
        if (c.abrir) {
            QWidget* w = c.abrir();
            if (w) w->show();
            probar(c, w);
        } else {
            desdeDeclaraciones(c);
        }
        CerrarHijas();
    }
}

// A way back refused under a lock leaves the declaration as it was: once the file is free, the same
// edit of a stored quarterly declaration stores the same row as it does with no refused way back
// (the editor's Cancel refused, in either language), and the declaration prints with its own year
// and rates from the print dialog whose Escape was refused.
TEST_F(Bloqueo, UnaVueltaRehusadaNoCambiaLoQueSeGuardaNiLoQueSeImprime) {
    ConGrabadora grabadora;
    GarobelLib::RegistrarClases();
    // The row of a declaration as stored, column by column, but for its own and its taxpayer's key.
    const auto guardada = [this](vb::Long csde) {
        auto db = dao::DBEngine::Instancia().OpenDatabase(bd.Mod());
        const std::string sql =
            "SELECT * FROM T02_COMUNDECLA JOIN T03_731DECLA ON T03_CSDE = T02_CSDE WHERE T02_CSDE = ";
        auto rs = db->OpenRecordset(sql + std::to_string(csde));
        std::map<std::string, std::string> fila;
        for (int i = 0; rs && !rs->Eof() && i < rs->FieldCount(); ++i) {
            const std::string nombre = rs->FieldName(i);
            if (nombre != "T02_CSDE" && nombre != "T03_CSDE" && nombre != "T02_CSCO")
                fila[nombre] = rs->Fields(i).IsNull() ? "NULL" : rs->Fields(i).CStr();
        }
        db->Close();
        return fila;
    };
    Abrir();
    for (const int idioma : {0, kDesplEuskera}) {
        SCOPED_TRACE(idioma ? "Basque" : "Spanish");
        DesplIdioma = idioma;
        cFecha::Instancia().fecidioma(idioma ? "E" : "C");
        // Two taxpayers with the same declaration: the first's edited as usual, the second's after
        // the refused way back.
        Declarantes(2);
        const vb::Long csco = Valor("SELECT MAX(T01_CSCO) FROM T01_DECLARANTES").CLng();
        const vb::Long claves[] = {Declaracion(csco - 1), Declaracion(csco)};
        for (const bool rehusada : {false, true}) {
            ASSERT_NE(Declaraciones("A", rehusada ? csco : csco - 1), nullptr);
            QTest::mouseClick(Control(Activa<FrmDecResumen>(), "cmdDatos"), Qt::LeftButton);
            Pausa();
            auto* editor = Activa<FrmDatos731>();
            ASSERT_NE(editor, nullptr);
            ventana->activateWindow();  // a print dialog shown before leaves none active
            ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
            if (rehusada) BajoBloqueo([&] { QTest::mouseClick(Control(editor, "cmdCancelar"), Qt::LeftButton); });
            ASSERT_EQ(Activa<FrmDatos731>(), editor);
            // The quarter of the change of rates: its quotas are typed.
            Teclear(Control<QLineEdit>(editor, "txtbase16"), "100");
            Teclear(Control<QLineEdit>(editor, "txtcuota16"), "21");
            mensajes.clear();
            QTest::mouseClick(Control(editor, "cmdAceptar"), Qt::LeftButton);
            Pausa();
            EXPECT_TRUE(mensajes.empty()) << mensajes.front().texto.toStdString();
            ASSERT_NE(Activa<FrmDecResumen>(), nullptr);
            CerrarHijas();
        }
        const auto fila = guardada(claves[1]);
        EXPECT_EQ(fila, guardada(claves[0]));
        EXPECT_EQ(fila.at("T02_EJERCICIO"), "2012");
        EXPECT_EQ(fila.at("T03_CUOTA16"), "2100");
        // The official printout, its Escape refused: the declaration's year, and the rates in force
        // in its quarter.
        grabadora.impresora->llamadas.clear();
        Declaraciones("A", csco);
        Imprimir([this](QDialog& d) {
            BajoBloqueo([&] { QTest::keyClick(&d, Qt::Key_Escape); });
            QTest::mouseClick(Control(&d, "btnAceptar"), Qt::LeftButton);
            Pausa();
        });
        for (const char* texto : {"2012", "21%", "10%"}) EXPECT_TRUE(grabadora.Impreso(texto)) << texto;
        EXPECT_FALSE(grabadora.Impreso("16%"));
        CerrarHijas();
    }
}

// The print dialog sent back to the main window by a second try under a lock leaves the menus as
// last read, and so does the taxpayer menu opened while the lock lasts (saying nothing, and without
// waiting for the lock); once the file is free, the menu opened by the user shows what the register
// holds: here a taxpayer another program added after the last reading, to open or delete.
TEST_F(Bloqueo, TrasVolverALaPrincipalBajoUnBloqueoElMenuMuestraElRegistro) {
    ConGrabadora grabadora;
    GarobelLib::RegistrarClases();
    Abrir();
    ASSERT_EQ(Menus(), "mnu=11 bot=10011 imp=0 d=0000");
    Declarantes(1);
    Declaracion();
    Declaraciones();
    Imprimir([this](QDialog& d) {
        OtroPrograma otro(Mod());
        for (int vez = 0; vez < 2; ++vez) {
            QTest::mouseClick(Control(&d, "btnCancelar"), Qt::LeftButton);
            Pausa();
        }
    });
    ASSERT_TRUE(ventana->Area()->subWindowList().isEmpty());
    QMenuBar* barra = ventana->menuBar();
    QMenu* menu = ventana->MenuDeclarante();
    for (const bool bloqueado : {true, false}) {
        SCOPED_TRACE(bloqueado ? "locked" : "free");
        auto otro = bloqueado ? std::make_unique<OtroPrograma>(Mod()) : nullptr;
        mensajes.clear();
        CapaSinEsperas::esperas = 0;
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        EXPECT_TRUE(mensajes.empty());
        EXPECT_EQ(CapaSinEsperas::esperas, 0);  // a locked register is not waited for
        EXPECT_EQ(ventana->Entrada("mnuAbrirDeclarante")->isEnabled(), !bloqueado);
        EXPECT_EQ(ventana->Entrada("mnuEliminarDeclarante")->isEnabled(), !bloqueado);
        EXPECT_EQ(Menus(), bloqueado ? "mnu=11 bot=10011 imp=0 d=0000"
                                     : "mnu=11 bot=11111 imp=0 d=1000 | 1 - 12345678Z - DECLARANTE 1");
        QTest::keyClick(menu, Qt::Key_Escape);
        Pausa();
    }
}

// A register that may not be written (here no save may make its journal, as in a folder that may
// not be written) met by a save, a delete or an import: said once in the program's words naming the
// file, in the language in use and under the window's caption (also after a question, whose box
// leaves the focus nowhere); nothing is stored and the window stays with what was typed.
TEST_F(Bloqueo, UnGuardadoSinEscrituraSeDiceUnaVezYLaVentanaSigue) {
    Declarantes(1);
    Sql("INSERT INTO T01_DECLARANTES (T01_DNI, T01_NOMBRE, T01_DOMICILIO, T01_CODPROV, T01_CODPOS, T01_CODMUN) "
        "VALUES ('11111111H', 'BEA', 'NAGUSIA', 20, 20001, 79)");
    const vb::Long d731 = Declaracion();
    Abrir();
    const auto declarante = [this]() -> QWidget* {
        cDecDatos::Instancia().MODO("A");
        cDecDatos::Instancia().CSCO(2);
        ventana->MostrarHija(new frmDecDatos);
        return TeclearDeclarante(Hija<frmDecDatos>(), "22222222J", "ANE");
    };
    const auto editor = [this, d731]() -> QWidget* {
        prueba::Declaracion731 x;
        x.CabeceraDelPrimerDeclarante();
        x.r.CSDE(d731);
        x.Cabecera(20121231, 2012, "4T");
        auto* w = Editor731(d731);
        Teclear(Control<QLineEdit>(w, "txtbase4"), "20");
        return w;
    };
    const auto resumen = [this, d731]() -> QWidget* {
        Declaraciones();
        cDecResumen::Instancia().CSDE(d731);
        return Activa<FrmDecResumen>();
    };
    const auto lista = [this]() -> QWidget* {
        cDecLista::Instancia().MODO("E");
        ventana->MostrarHija(new FrmDecLista);
        return Hija<FrmDecLista>();
    };
    const auto importar = [this]() -> QWidget* {
        EXPECT_TRUE(prueba::Escribir(carpeta.filePath("Contri.txt"), prueba::LineaValida("22222222J", "ANE") + "\r\n"));
        ventana->MostrarHija(new frmimport);
        return Hija<frmimport>();
    };
    const struct {
        const char* caso;
        int idioma;
        std::function<QWidget*()> abrir;
        const char* boton;
        const char* caja;  // what was typed, still there afterwards
        size_t preguntas;  // the questions asked before the save
    } casos[] = {
        {"new taxpayer", 0, declarante, "cmdAceptar", "txtnombre", 0},
        {"changed 731", kDesplEuskera, editor, "cmdAceptar", "txtbase4", 0},
        {"deleted declaration", 0, resumen, "cmdEliminar", "", 1},
        {"deleted taxpayer", kDesplEuskera, lista, "cmdAceptar", "", 1},
        {"import", kDesplEuskera, importar, "cmdace", "", 0},
    };
    // A question's box, once gone, leaves the focus nowhere: the message names the window all the same.
    const QScopedValueRollback<bool> cajaReal(cajaTomaElFoco, true);
    const auto registro = [this] {
        const vb::Variant claves = Valor(
            "SELECT (SELECT GROUP_CONCAT(T01_CSCO || T01_DNI) FROM T01_DECLARANTES) || "
            "'/' || (SELECT GROUP_CONCAT(T02_CSDE) FROM T02_COMUNDECLA)");
        return claves.CStr();
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DesplIdioma = c.idioma;
        QPointer<QWidget> w = c.abrir();
        ASSERT_NE(w, nullptr);
        w->show();
        auto* caja = *c.caja ? Control<QLineEdit>(w, c.caja) : nullptr;
        const QString tenia = caja ? caja->text() : QString();
        const QString titulo = w->windowTitle();
        OlvidarMensajes();
        const std::string antes = registro();
        CapaSinEsperas::sinEscritura = true;
        QTest::mouseClick(Control(w, c.boton), Qt::LeftButton);
        Pausa();
        CapaSinEsperas::sinEscritura = false;
        EXPECT_EQ(registro(), antes);
        ASSERT_EQ(mensajes.size(), c.preguntas + 1);
        EXPECT_EQ(mensajes.back().texto.toStdString(),
                  LoadResString(kIdMsgSinEscritura + c.idioma).arg(QDir::toNativeSeparators(Mod())).toStdString());
        EXPECT_EQ(mensajes.back().estilo, vbExclamation);
        EXPECT_EQ(titulos.back().toStdString(), titulo.toStdString());
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(caja ? caja->text() : QString(), tenia);
        CerrarHijas();
    }
}

// A list that cannot be read while another program holds the file: said, and nothing is left
// behind (no hidden window that would stand for the list later, the menus back on as last read);
// once the file is free the list opens with its rows.
TEST_F(Bloqueo, UnaListaQueNoSePuedeLeerNoDejaNadaYLuegoSeAbre) {
    Declarantes(2);
    Abrir();
    mensajes.clear();
    {
        OtroPrograma otro(Mod());
        QTest::mouseClick(Boton(2), Qt::LeftButton);
        Pausa();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].texto.toStdString(), EnUso(Mod()).toStdString());
        EXPECT_TRUE(ventana->Area()->subWindowList().isEmpty());
        EXPECT_EQ(Menus(), "mnu=11 bot=11111 imp=0 d=1100 | 2 - 12345678Z - DECLARANTE 2 | "
                           "1 - 12345678Z - DECLARANTE 1");
    }
    QTest::mouseClick(Boton(2), Qt::LeftButton);
    Pausa();
    auto* lista = Hija<FrmDecLista>();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(mensajes.size(), 1u);
}

// An imported line that meets the lock is a wrong line whose reason, in the error file, names the
// file in use; the import goes on.
TEST_F(Bloqueo, UnaLineaImportadaBloqueadaDiceQueElArchivoEstaEnUso) {
    struct : PreguntaSustitucion {
        bool Sustituir(const QString&) override { return false; }
    } pregunta;
    const QString ruta = carpeta.filePath("Contri.txt");
    prueba::Escribir(ruta, prueba::LineaValida("12345678Z", "UNO") + "\r\n");
    OtroPrograma otro(Mod());
    const auto r = ImportarFichero(ruta, true, pregunta);
    EXPECT_EQ(r.contadores, (ContadoresImportacion{1, 0, 1, 0, 0}));
    const std::string errores = vb::AnsiAUtf8(prueba::Leer(r.ficheroErrores).toStdString());
    EXPECT_EQ(errores.substr(0, errores.find('\r')), "Linea 1 ERROR Nº: 91: " + EnUso(Mod()).toStdString());
}

// Start-up from a program folder "<carpeta>/Cliente" beside "<carpeta>/Tablas".
class ArranqueBloqueo : public Bloqueo {
protected:
    QString ModTablas() const { return Tablas() + "731_2Mod.mdb"; }
    void Preparar(const std::string& sql) {
        PrepararArranque();
        BdPrueba::Ejecutar(ModTablas().toStdString(), sql);
    }
    void TearDown() override {
        prueba::CerrarPrincipales();
        Bloqueo::TearDown();
    }
};

// Another program locks the user's database after the start-up check (here while the splash
// shows): the main window's first reading says the file is in use and the program goes on, its
// menus usable, instead of ending on an "object not set" error.
TEST_F(ArranqueBloqueo, UnBloqueoTrasLaComprobacionNoTerminaElPrograma) {
    Preparar("UPDATE T00_GENERAL SET T00_ActOnline = 0");
    std::unique_ptr<OtroPrograma> otro;
    reloj.alProcesar = [&](prueba::RelojFalso&) {
        if (!otro) otro = std::make_unique<OtroPrograma>(ModTablas());
    };
    mensajes.clear();
    EXPECT_EQ(Arrancar(), Arranque::Continuar);
    reloj.alProcesar = {};
    otro.reset();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].texto.toStdString(), EnUso(ModTablas()).toStdString());
    auto* principal = MDI7312::Actual();
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
    Pausa();
    EXPECT_EQ(Foto(*principal).substr(0, 16), "mnu=11 bot=10011");
}

// A full disk at the first start, when the language chosen is saved: said naming the file in its
// own words, the choice window stays and nothing changes; once there is room the same choice is
// saved and the program goes on.
TEST_F(ArranqueBloqueo, UnDiscoLlenoAlGuardarLaPrimeraEleccionSeDiceYSeReintenta) {
    Preparar("UPDATE T00_GENERAL SET T00_ActOnline = -1, T00_Idioma = 'C'");
    std::vector<QString> vistos;
    alModal = [&](QDialog& d) {
        auto* idioma = qobject_cast<FrmIdioma*>(&d);
        if (!idioma) return int(QDialog::Rejected);
        CapaSinEsperas::lleno = true;
        QTest::mouseClick(idioma->cmdeuskera(), Qt::LeftButton);
        CapaSinEsperas::lleno = false;
        for (const auto& m : mensajes) vistos.push_back(m.texto);
        vistos.push_back(QString::number(DesplIdioma) + CEntrada::Instancia().IDI() + QString::number(d.result()));
        QTest::mouseClick(idioma->cmdeuskera(), Qt::LeftButton);
        return d.result();
    };
    mensajes.clear();
    EXPECT_EQ(Arrancar(), Arranque::Continuar);
    auto* principal = MDI7312::Actual();
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
    Pausa();
    const QString archivo = QDir::toNativeSeparators(ModTablas());
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos[0].toStdString(), LoadResString(kIdMsgDiscoLleno).arg(archivo).toStdString());
    EXPECT_EQ(vistos[1], "0C0");  // the run's language as it was, the window still open
    EXPECT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(DesplIdioma, kDesplEuskera);
    auto db = dao::DBEngine::Instancia().OpenDatabase(ModTablas().toStdString());
    EXPECT_EQ(db->OpenRecordset("SELECT T00_Idioma FROM T00_GENERAL")->Fields(0).CStr(), "E");
    db->Close();
    EXPECT_FALSE(LoadResString(kIdMsgDiscoLleno + kDesplEuskera).arg(archivo).isEmpty());
}

}  // namespace
