// The form-732 editor driven as a user drives it: opened from the main window's frame on fresh
// databases, clicked, typed into, accepted and cancelled.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "cliente/tecleado_prueba.h"
#include "cliente/ventana_prueba.h"
#include "controles/ComboLista.h"
#include "controles/Pindaro.h"
#include "form732/FrmDatos732.h"
#include "form732/cDatos732.h"
#include "form732/captions732.h"
#include "registro/FrmDecResumen.h"
#include "compartido/cDecResumen.h"

using oxalde::cDatos732;
using oxalde::cDecResumen;
using oxalde::FrmDatos732;

namespace {

cDatos732& D() { return cDatos732::Instancia(); }

class Editor732 : public prueba::ConVentana<FrmDatos732> {
protected:

    void SetUp() override {
        Principal::SetUp();
        Sql("INSERT INTO T01_DECLARANTES (T01_CSCO, T01_DNI, T01_NOMBRE) VALUES (1, '12345678Z', 'UNO')");
        Abrir();
    }
    void TearDown() override {
        auto& c = cDecResumen::Instancia();
        c.CSDE(0);
        c.FECHA(0);
        D().MODO("A");
        Principal::TearDown();
    }

    // The declarations window's road: the header, then MODO, MODOP and the key, then the editor.
    void Abrir732(const QString& modo, const QString& modop, vb::Long fecha, const QString& periodo = "",
                  vb::Long csde = 0, const QString& dni = "12345678Z") {
        auto& c = cDecResumen::Instancia();
        c.CSCO(1);
        c.DNI(dni);
        c.NOMBRE("UNO");
        c.Modelo("732");
        c.TIPOLOGIA(2);
        c.MODOP(modop);
        c.FECHA(fecha);
        c.Ejercicio(vb::Integer(fecha / 10000));
        c.PERIODO(modop == "T" ? "OA" : periodo);
        c.CSDE(csde);
        D().MODO(modo);
        D().MODOP(modop);
        if (csde) D().CSDE(csde);
        ventana->MostrarHija(new FrmDatos732);
        w = prueba::Control<FrmDatos732>(ventana->Area());
        ASSERT_NE(w, nullptr);
        QCoreApplication::processEvents();
    }

    // A stored quarterly declaration of taxpayer 1: its common row, and its detail from the
    // given columns and values.
    void Guardada(int csde, vb::Long fecha, const std::string& periodo, const std::string& columnas,
                  const std::string& valores) {
        const std::string clave = std::to_string(csde), f = std::to_string(fecha);
        Sql("INSERT INTO T02_COMUNDECLA (T02_CSDE, T02_CSCO, T02_MODELO, T02_MODO, T02_FECHA, T02_EJERCICIO, "
            "T02_PERIODO, T02_TIPOLOGIA) VALUES (" + clave + ", 1, '732', 'P', " + f + ", " + f.substr(0, 4) + ", '" +
            periodo + "', 2)");
        Sql("INSERT INTO T04_732DECLA (T04_CSDE, " + columnas + ") VALUES (" + clave + ", " + valores + ")");
    }

    // A control by name, "chkhecho(0)" for an element of a control array.
    template <class T = QWidget>
    T* C(const QString& nombre) {
        return qobject_cast<T*>(w->Control(nombre));
    }
    oxalde::Pindaro* N(const QString& nombre) { return C<oxalde::Pindaro>(nombre); }
    int Pestana() { return w->TabTra()->currentIndex() + 1; }
    void Marcar(const QString& nombre) { C<QAbstractButton>(nombre)->click(); }
    void IrA(int pestana) { w->TabTra()->setCurrentIndex(pestana - 1); }

    // The window that holds the frame now: the editor or the declarations window.
    bool EditorCerrado() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ventana->Area()->findChildren<FrmDatos732*>().isEmpty() &&
               !ventana->Area()->findChildren<oxalde::FrmDecResumen*>().isEmpty();
    }
    std::vector<QString> Textos() {
        std::vector<QString> r;
        for (auto& m : mensajes) r.push_back(m.texto);
        mensajes.clear();
        return r;
    }
};

TEST_F(Editor732, DisposicionPorTipoYFecha) {
    struct Caso {
        const char* modop;
        vb::Long fecha;
        int pestanas;
        int cuarta;  // text of the fourth tab
        const char* tipos;  // lblTipo16 lblTipo7 lblTipo4 lblTipo1
    };
    for (const Caso& c : {Caso{"P", 20100630, 4, oxalde::kIdPestanaLiquidacion, "16% 7% 4% 1%"},
                          Caso{"T", 20120901, 5, oxalde::kIdPestanaDatosTecnicos, "21% 10% 5.2% 1.4%"}}) {
        Abrir732("A", c.modop, c.fecha, "2T");
        EXPECT_EQ(w->TabTra()->count(), c.pestanas);
        EXPECT_EQ(w->TabTra()->tabText(3), oxalde::LoadResString(c.cuarta));
        EXPECT_EQ(Pestana(), 3);
        QStringList tipos;
        for (auto n : {"lblTipo16", "lblTipo7", "lblTipo4", "lblTipo1"}) tipos << C<QLabel>(n)->text();
        EXPECT_EQ(tipos.join(' '), c.tipos);
        EXPECT_EQ(C(c.modop == std::string("T") ? "FraDatosT" : "FraDatosP")->isVisible(), true);
        EXPECT_EQ(N("txttotal")->backcolor(), oxalde::kFondoResultado);  // the result stands out
        EXPECT_FALSE(w->DatosModificados());
        C<QPushButton>("cmdCancelar")->click();
        ASSERT_TRUE(EditorCerrado());
    }
}

TEST_F(Editor732, CabeceraTrimestralYCaptionsEnAmbosIdiomas) {
    for (int despl : {0, oxalde::kDesplEuskera}) {
        oxalde::DesplIdioma = despl;
        Abrir732("A", "P", 20120930, "3T");
        QStringList cabecera;
        for (auto n : {"txtejer(0)", "txtejer(1)", "txtper(0)", "txtper(1)"}) cabecera << C<QLineEdit>(n)->text();
        cabecera << C<QLabel>("lblperiodo")->text();
        EXPECT_EQ(cabecera.join(' '), despl ? "1 2 3 T 3.HIRUHILEKOA" : QString::fromUtf8("1 2 3 T 3ºTRIMESTRE"));
        for (const oxalde::Caption& t : oxalde::Captions732()) {
            const QWidget* control = prueba::Control(w, t.control);
            EXPECT_TRUE(control && !control->property("text").toString().isEmpty()) << t.control;
        }
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("732. IVA. Declaración-Liquidación no periódica"));
        C<QPushButton>("cmdCancelar")->click();
        ASSERT_TRUE(EditorCerrado());
    }
}

TEST_F(Editor732, ElGuardianDePestanasPideHechoYLuegoSituacion) {
    Abrir732("A", "P", 20120930, "3T");
    for (int pestana : {1, 2, 4}) {
        IrA(pestana);
        EXPECT_EQ(Pestana(), 3);
        EXPECT_EQ(Textos(), std::vector<QString>{oxalde::LoadResString(oxalde::kIdMsgFaltaHechoImponible)});
    }
    Marcar("chkhecho(0)");
    EXPECT_EQ(D().HECHO1(), "X");
    for (int pestana : {4, 3}) {  // once an event is marked, even tab 3 asks for a situation
        IrA(pestana);
        EXPECT_EQ(Pestana(), 2);
        EXPECT_EQ(Textos(), std::vector<QString>{oxalde::LoadResString(oxalde::kIdMsgFaltaSituacionTributaria)});
    }
    Marcar("chksittib(1)");
    IrA(4);
    EXPECT_EQ(Pestana(), 4);
    EXPECT_TRUE(Textos().empty());
    EXPECT_TRUE(C("txtbase16")->hasFocus());
}

// A tab opened with a click shows its frame alone and puts the focus where the tab starts: the
// transmitter's NIF in a transport declaration, the strip in the quarterly one without the first
// event; the chosen means' option in a new transport declaration; the first base. The tabs of check
// boxes leave it on the strip.
TEST_F(Editor732, CadaPestanaConSuMarcoYSuFoco) {
    struct Caso {
        int pestana;
        const char* marco;
        const char* foco;
    };
    const std::vector<Caso> transporte = {{1, "FraAdq", "txttranif"},
                                          {2, "FraSitTib", "TabTra"},
                                          {3, "FraHecho", "TabTra"},
                                          {4, "FraTec", "OptTmedio(0)"},
                                          {5, "FraLiq", "txtbase16"}};
    const std::vector<Caso> trimestral = {
        {1, "FraAdq", "TabTra"}, {2, "FraSitTib", "TabTra"}, {3, "FraHecho", "TabTra"}, {4, "FraLiq", "txtbase16"}};
    for (const bool t : {true, false}) {
        Abrir732("A", t ? "T" : "P", t ? 20130115 : 20130331, t ? "" : "1T");
        Marcar(t ? "chkhecho(1)" : "chkhecho(2)");
        if (!t) Marcar("chksittib(1)");
        D().TMEDIO("V");
        const std::vector<Caso>& casos = t ? transporte : trimestral;
        for (const Caso& c : casos) {
            C("cmdCancelar")->setFocus();
            prueba::CambiarPestana(w->TabTra(), c.pestana - 1, false);
            EXPECT_EQ(Pestana(), c.pestana) << t << c.marco;
            for (const Caso& otra : casos)
                EXPECT_EQ(C(otra.marco)->isVisible(), otra.marco == std::string(c.marco)) << t << otra.marco;
            EXPECT_EQ(QApplication::focusWidget(), C(c.foco)) << t << c.marco;
        }
        C<QPushButton>("cmdCancelar")->click();
        ASSERT_TRUE(EditorCerrado());
    }
}

TEST_F(Editor732, TransporteSinSituacionNoAtrapa) {
    // A stored transport declaration without its situation (old data) still reaches every tab.
    Abrir732("A", "T", 20130115);
    Marcar("chkhecho(5)");
    D().SITTIB5("");
    for (int pestana : {1, 2, 4, 5}) {
        IrA(pestana);
        EXPECT_EQ(Pestana(), pestana);
    }
    EXPECT_TRUE(Textos().empty());
}

TEST_F(Editor732, HechosExcluyentesSoloEnTransporte) {
    Abrir732("A", "T", 20130115);
    Marcar("chkhecho(1)");
    Marcar("chkhecho(5)");
    EXPECT_EQ(D().HECHO2(), "");
    EXPECT_FALSE(C<QCheckBox>("chkhecho(1)")->isChecked());
    EXPECT_TRUE(C<QCheckBox>("chkhecho(5)")->isChecked());
    EXPECT_FALSE(C("FraHecho1")->isEnabled());
    C<QPushButton>("cmdCancelar")->click();
    ASSERT_TRUE(EditorCerrado());

    Abrir732("A", "P", 20130331, "1T");
    for (auto n : {"chkhecho(0)", "chkhecho(2)", "chkhecho(5)"}) Marcar(n);
    EXPECT_EQ(D().HECHO1() + D().HECHO3() + D().HECHO6(), "XXX");
    D().TRANIF("X1");
    D().TRADIRECC("CALLE");
    Marcar("chkhecho(0)");  // unmarking the acquisition of goods empties NIF, name and country only
    EXPECT_EQ(D().TRANIF(), "");
    EXPECT_EQ(D().TRADIRECC(), "CALLE");
}

TEST_F(Editor732, CuotasTecleadasEnElTercerTrimestreDe2012) {
    struct Caso {
        vb::Long fecha;
        const char* periodo;
        bool tecleadas;
    };
    for (const Caso& c : {Caso{20120930, "3T", true}, Caso{20121231, "4T", false}}) {
        Abrir732("A", "P", c.fecha, c.periodo);
        Marcar("chkhecho(0)");
        Marcar("chksittib(1)");
        IrA(4);
        EXPECT_EQ(N("txtcuota16")->locked(), !c.tecleadas);
        Teclear("txtbase16", "1000");
        Teclear("txtbaeq4", "100");
        if (c.tecleadas) {
            EXPECT_EQ(D().CUOTA16(), 0);  // typed, not computed
            Teclear("txtcuota16", "190");
            Teclear("txtcueq4", "5");
        }
        EXPECT_EQ(D().CUOTA16(), c.tecleadas ? 19000 : 21000);
        EXPECT_EQ(D().CUEQ4(), c.tecleadas ? 500 : 520);
        EXPECT_EQ(D().TOTAL(), D().CUOTA16() + D().CUEQ4());
        EXPECT_EQ(N("txttotal")->text(), c.tecleadas ? "195,00" : "215,20");
        EXPECT_TRUE(w->DatosModificados());
        C<QPushButton>("cmdCancelar")->click();
        ASSERT_TRUE(EditorCerrado());
    }
}

// Two typed quotas of the largest width: their total shows exactly.
TEST_F(Editor732, TotalDeDosCuotasMaximasExacto) {
    Abrir732("A", "P", 20120930, "3T");
    Marcar("chkhecho(0)");
    Marcar("chksittib(1)");
    IrA(4);
    Teclear("txtbase16", "1000");
    Teclear("txtbaeq4", "100");
    Teclear("txtcuota16", "9.999.999.999.999,99");
    Teclear("txtcueq4", "9.999.999.999.999,99");
    EXPECT_EQ(N("txttotal")->text(), "19.999.999.999.999,98");
    EXPECT_EQ(D().TOTAL(), 1999999999999998.0);
}

TEST_F(Editor732, UnaBaseDeRecargoCambiadaEnElTercerTrimestreSeGuarda) {
    Guardada(7, 20120930, "3T", "T04_SITTIB2, T04_HECHO1, T04_BASE16, T04_CUOTA16, T04_BAEQ4, T04_CUEQ4, T04_TOTAL",
             "'X', 'X', 100000, 19000, 10000, 1000, 20000");
    Abrir732("C", "P", 20120930, "3T", 7);
    IrA(4);
    Teclear("txtbaeq4", "200");
    C<QPushButton>("cmdAceptar")->click();
    EXPECT_TRUE(Textos().empty());
    ASSERT_TRUE(EditorCerrado());
    EXPECT_EQ(Valor("SELECT T04_BAEQ4 FROM T04_732DECLA WHERE T04_CSDE = 7").CDbl(), 20000);
}

// A key or a paste the base box refuses, over the amount it selects on entry, keeps that amount:
// the base, the surcharge base that follows it, their quotas and the total stay as they were. A
// paste in the box's own format that shares its ends with that amount is taken whole.
TEST_F(Editor732, LoRechazadoSobreLaBaseSeleccionadaLaConserva) {
    Abrir732("A", "P", 20130331, "1T");
    Marcar("chkhecho(0)");
    Marcar("chksittib(1)");
    IrA(4);
    Teclear("txtbase7", "7,50");
    Teclear("txtbaeq1", "0,50");
    auto importes = [] { return std::vector{D().BASE7(), D().CUOTA7(), D().BAEQ1(), D().CUEQ1(), D().TOTAL()}; };
    const auto antes = importes();
    ASSERT_EQ(antes[2], 50);
    for (const char* pegado : {"", "abc", "12345678901234"}) {  // nothing pasted: the key x
        prueba::EntrarConTab(N("txtbase16"));
        ASSERT_EQ(QApplication::focusWidget(), N("txtbase7"));
        ASSERT_EQ(N("txtbase7")->selectedText(), "7,50");
        if (*pegado)
            prueba::Pegar(pegado);
        else
            QTest::keyClick(N("txtbase7"), Qt::Key_X);
        prueba::Salir();
        EXPECT_EQ(N("txtbase7")->text(), "7,50");
        EXPECT_EQ(N("txtbaeq1")->text(), "0,50") << pegado;
        EXPECT_EQ(importes(), antes) << pegado;
    }
    prueba::EntrarConTab(N("txtbase16"));
    prueba::Pegar("7.500,50");
    prueba::Salir();
    EXPECT_EQ(D().BASE7(), 750050);
}

TEST_F(Editor732, TransporteConVehiculo) {
    Abrir732("A", "T", 20130115);
    Marcar("chkhecho(1)");
    IrA(1);
    ASSERT_TRUE(C("txttranif")->hasFocus());
    QTest::keyClick(C("txttranif"), Qt::Key_Return);  // Enter moves on
    QCoreApplication::processEvents();
    EXPECT_TRUE(C("txttranom")->hasFocus());
    for (auto [caja, texto] : {std::pair{"txttranif", "x1234567l"}, {"txttranom", "VENDEDOR"}, {"txttrapais", "PAIS"}})
        Teclear(caja, texto);
    EXPECT_EQ(D().TRANIF(), "X1234567L");  // upper-cased by the key filter
    IrA(4);
    EXPECT_TRUE(C("OptTmedio(0)")->hasFocus());
    for (auto [caja, texto] : {std::pair{"txtmarcav", "MARCA"}, {"txttipov", "TURISMO"}, {"txtmodelov", "M1"},
                               {"txtnbastidor", "B99"}, {"txtclasif", "12a3"}})
        Teclear(caja, texto);
    EXPECT_EQ(D().CLASIF(), 123);
    IrA(5);
    EXPECT_TRUE(N("txtbase7")->locked());  // the new means of transport has the general rate only
    Teclear("txtbase16", "20000");
    EXPECT_EQ(D().CUOTA16(), 420000);
    C<QPushButton>("cmdAceptar")->click();
    EXPECT_TRUE(Textos().empty());
    ASSERT_TRUE(EditorCerrado());
    const std::string clave = std::to_string(cDecResumen::Instancia().CSDE());
    EXPECT_EQ(Valor("SELECT T04_MARCAV || '/' || T04_CLASIF || '/' || T04_TMEDIO FROM T04_732DECLA WHERE T04_CSDE = " +
                    clave).CStr(),
              "MARCA/123/V");
}

TEST_F(Editor732, DesmarcarElMedioNuevoDevuelveLasBases) {
    Abrir732("A", "T", 20130115);
    Marcar("chkhecho(1)");
    IrA(5);
    EXPECT_TRUE(N("txtbase4")->locked());
    IrA(3);
    Marcar("chkhecho(4)");  // forced execution replaces the new means of transport
    IrA(5);
    EXPECT_FALSE(N("txtbase7")->locked());
    EXPECT_FALSE(N("txtbase4")->locked());
    IrA(4);  // and locks the technical data
    EXPECT_TRUE(C<QLineEdit>("txtmarcav")->isReadOnly());
}

TEST_F(Editor732, ElFocoSoloVaAUnaCajaVisible) {
    // A company's transport declaration with no event: the check sends the user to the
    // transmitter (271), the tab guard sends them back to the events (275), and the box the
    // check names is hidden, so the focus stays where the guard left it.
    Abrir732("A", "T", 20130115, "", 0, "B1234567Z");
    C<QPushButton>("cmdAceptar")->click();
    EXPECT_EQ(Textos(), (std::vector<QString>{oxalde::LoadResString(oxalde::kIdMsgTransporteImposible),
                                              oxalde::LoadResString(oxalde::kIdMsgFaltaHechoImponible)}));
    EXPECT_EQ(Pestana(), 3);
    EXPECT_FALSE(C("txttranif")->hasFocus());
    EXPECT_FALSE(EditorCerrado());
}

TEST_F(Editor732, UnaRepintadaQueLimpiaElRegistroLoGuarda) {
    // A stored row that contradicts itself: reverse charge with the legal-person situation.
    Guardada(8, 20130331, "1T", "T04_SITTIB3, T04_SITTIB4, T04_HECHO3, T04_BASE16, T04_CUOTA16, T04_TOTAL",
             "'X', 'X', 'X', 1000, 210, 210");
    Abrir732("C", "P", 20130331, "1T", 8);
    EXPECT_EQ(D().SITTIB4(), "");
    C<QPushButton>("cmdAceptar")->click();
    ASSERT_TRUE(EditorCerrado());
    EXPECT_EQ(Valor("SELECT T04_SITTIB4 FROM T04_732DECLA WHERE T04_CSDE = 8").CStr(), "");
}

// What is typed into a box reaches the record before anything redraws the window: a click on a
// tab, a tab's access key (each language has its own), or a means-of-transport option. Every
// kind of box (transmitter and technical text, whole number, amount); then Accept saves it all.
TEST_F(Editor732, LoTecleadoSeGuardaAntesDeCambiarDePestana) {
    const prueba::PasoTecleado pasos[] = {
        {1, "txttrapais", "francia", 4, [] { return D().TRAPAIS(); }, "FRANCIA"},
        {4, "txtmodelov", "mod", 1, [] { return D().MODELOV(); }, "MOD"},
        {1, "txttranif", "x1234567l", 5, [] { return D().TRANIF(); }, "X1234567L"},
        {5, "txtbase16", "2000", 4, [] { return QString::number(D().BASE16(), 'f', 0); }, "200000"},
        {4, "txtmarcav", "marca", 0, [] { return D().MARCAV(); }, "MARCA"},
        {4, "txtclasif", "12", 5, [] { return QString::number(D().CLASIF()); }, "12"},
    };
    for (int idioma : {0, oxalde::kDesplEuskera}) {
        for (bool tecla : {false, true}) {
            oxalde::DesplIdioma = idioma;
            const std::string caso = (idioma ? "eu " : "es ") + std::string(tecla ? "Alt" : "click");
            Abrir732("A", "T", 20130115);
            Marcar("chkhecho(1)");
            IrA(1);
            Teclear("txttranom", "VENDEDOR");
            for (const prueba::PasoTecleado& p : pasos) {
                ASSERT_EQ(Pestana(), p.pestana) << caso << " " << p.caja;
                if (p.pestana == 4 && D().TIPOV().isEmpty()) {
                    Teclear("txttipov", "TURISMO");
                    Teclear("txtnbastidor", "B99");
                }
                prueba::EscribirEn(C<QLineEdit>(p.caja), p.texto);
                // A step that leaves for no tab chooses the vehicle.
                prueba::SalirHacia(w->TabTra(), p.destino, p.destino ? nullptr : C<QAbstractButton>("OptTmedio(0)"),
                                   tecla);
                QCoreApplication::processEvents();
                EXPECT_EQ(p.leer().toStdString(), p.guardado) << caso << " " << p.caja;
                EXPECT_EQ(Pestana(), p.destino ? p.destino : p.pestana) << caso << " " << p.caja;
            }
            QTest::mouseClick(C<QPushButton>("cmdAceptar"), Qt::LeftButton);
            EXPECT_TRUE(Textos().empty()) << caso;
            ASSERT_TRUE(EditorCerrado()) << caso;
            EXPECT_EQ(Valor("SELECT T04_TRAPAIS || '|' || T04_MODELOV || '|' || T04_TRANIF || '|' || "
                            "CAST(T04_BASE16 AS INTEGER) || '|' || T04_MARCAV || '|' || T04_CLASIF FROM T04_732DECLA "
                            "WHERE T04_CSDE = " + std::to_string(cDecResumen::Instancia().CSDE()))
                          .CStr(),
                      std::string("FRANCIA|MOD|X1234567L|200000|MARCA|12"))
                << caso;
        }
    }
}

TEST(Cajas732, ValorNumericoCanonico) {
    struct Caso {
        const char* valor;
        std::optional<double> numero;
    };
    for (const Caso& c : {Caso{"", 0.0}, Caso{"123456", 123456.0}, Caso{"12.35", 12.35}, Caso{"0042", 42.0},
                          Caso{"1.234,56", std::nullopt}, Caso{"abc", std::nullopt}, Caso{"inf", std::nullopt}})
        EXPECT_EQ(oxalde::ValorNumerico(c.valor), c.numero) << c.valor;
}

}  // namespace

// Pictures of every tab of both kinds in both languages, written to the folder OXALDE_CAPTURAS
// names, for a person to look at: not a test, run by scripts/capturas.sh.
TEST_F(Editor732, DISABLED_Capturas) {
    const QString carpeta = qEnvironmentVariable("OXALDE_CAPTURAS");
    if (carpeta.isEmpty()) GTEST_SKIP() << "OXALDE_CAPTURAS not set";
    for (int despl : {0, oxalde::kDesplEuskera}) {
        oxalde::DesplIdioma = despl;
        oxalde::cFecha::Instancia().fecidioma(despl ? "E" : "C");
        for (const char* modop : {"P", "T"}) {
            const bool t = modop == std::string("T");
            Abrir732("A", modop, t ? 20130115 : 20120930, "3T", 0, t ? "12345678Z" : "B1234567Z");
            Marcar(t ? "chkhecho(1)" : "chkhecho(0)");
            if (!t) Marcar("chksittib(1)");
            for (int p = 1; p <= w->TabTra()->count(); ++p) {
                IrA(p);
                if (p == w->TabTra()->count()) Teclear("txtbase16", "1234,56");
                w->grab().save(
                    QStringLiteral("%1/732_%2%3_%4.png").arg(carpeta, modop).arg(p).arg(despl ? "eu" : "es"));
            }
            mensajes.clear();
            C<QPushButton>("cmdCancelar")->click();
            ASSERT_TRUE(EditorCerrado());
        }
    }
}

namespace {

// The whole road: the declarations window proposes a quarterly form-732 declaration of 3T 2012,
// the editor takes it, Accept brings the list back with the new declaration current, and the
// declaration reopens as it was saved.
TEST_F(Editor732, DesdeLaVentanaDeDeclaraciones) {
    auto& c = cDecResumen::Instancia();
    c.CSCO(1);
    c.DNI("12345678Z");
    c.NOMBRE("UNO");
    c.ENTRADA("A");
    ventana->MostrarHija(new oxalde::FrmDecResumen);
    auto* lista = prueba::Control<oxalde::FrmDecResumen>(ventana->Area());
    ASSERT_NE(lista, nullptr);
    lista->ImgPer_Click();
    auto* anio = prueba::Control<oxalde::Pindaro>(lista, "txtejer");
    anio->setFocus();
    anio->selectAll();
    QTest::keyClicks(anio, "2012");
    QTest::keyClick(anio, Qt::Key_Tab);
    prueba::Control<oxalde::ComboLista>(lista, "cmbperiodo")->ListIndex(2);
    prueba::Control<oxalde::ComboLista>(lista, "cmbmodelo")->ListIndex(1);
    lista->ImgNueva_MouseUp(1);
    lista->ImgNueva_Click(1);
    QCoreApplication::processEvents();
    w = prueba::Control<FrmDatos732>(ventana->Area());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(c.FECHA(), 20120930);
    EXPECT_EQ(Pestana(), 3);
    EXPECT_EQ(D().MODO() + D().MODOP(), "AP");
    Marcar("chkhecho(2)");
    IrA(4);
    EXPECT_EQ(Textos(), std::vector<QString>{oxalde::LoadResString(oxalde::kIdMsgFaltaSituacionTributaria)});
    Marcar("chksittib(2)");
    IrA(4);
    Teclear("txtbase16", "1234,56");
    Teclear("txtcuota16", "259,26");
    C<QPushButton>("cmdAceptar")->click();
    EXPECT_TRUE(Textos().empty());
    ASSERT_TRUE(EditorCerrado());
    const vb::Long clave = c.CSDE();
    ASSERT_GT(clave, 0);
    EXPECT_EQ(c.ENTRADA(), "P");
    EXPECT_EQ(Valor("SELECT T04_CUOTA16 FROM T04_732DECLA WHERE T04_CSDE = " + std::to_string(clave)).CDbl(), 25926);

    prueba::Control<oxalde::FrmDecResumen>(ventana->Area())->Descargar();
    Abrir732("C", "P", 20120930, "3T", clave);
    EXPECT_FALSE(w->DatosModificados());
    EXPECT_TRUE(C<QCheckBox>("chkhecho(2)")->isChecked());
    IrA(2);
    EXPECT_TRUE(C<QCheckBox>("chksittib(2)")->isChecked());
    IrA(4);
    EXPECT_EQ(N("txtbase16")->text(), "1.234,56");
    EXPECT_EQ(N("txtcuota16")->text(), "259,26");
}

}  // namespace
