// The form-731 editor offscreen: opening, layout by kind and tab, calculation on screen, box
// handlers, captions, and the way back to the declarations window.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <cstdlib>

#include "cliente/declaracion731_prueba.h"
#include "cliente/tecleado_prueba.h"
#include "cliente/ventana_prueba.h"
#include "controles/FlexGrid.h"
#include "controles/controles.h"
#include "controles/Pindaro.h"
#include "form731/FrmDatos731.h"
#include "form731/buffers731.h"
#include "form731/cDatos731.h"
#include "form731/liquidacion731.h"
#include "registro/FrmDecResumen.h"
#include "compartido/cDecResumen.h"

using namespace oxalde;

namespace {

using prueba::IbanValido;
using prueba::Pausa;
using prueba::Salir;

class Editor731 : public prueba::ConVentana<FrmDatos731>, protected prueba::Declaracion731 {
protected:
    void SetUp() override {
        Principal::SetUp();
        Declarantes(1);
        CabeceraDelPrimerDeclarante();
        r.NOMBRE("DECLARANTE 1");
        r.CSDE(0);
        Abrir();
    }

    void Modos(const char* modo, const char* modop) {
        d.MODO(modo);
        d.MODOP(modop);
    }
    // A transport record's acquirer.
    void Adquirente() {
        d.ADQNIF("B00000000");
        d.ADQNOM("ADQUIRENTE");
        d.ADQPAIS("PAIS");
    }
    // Opens the editor as the declarations window does: MODO, then MODOP, then the key.
    FrmDatos731& Editor(const char* modo, const char* modop, vb::Long csde = 0) {
        Modos(modo, modop);
        if (csde) d.CSDE(csde);
        ventana->MostrarHija(new FrmDatos731);
        w = Activa<FrmDatos731>();
        EXPECT_NE(w, nullptr);
        ventana->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana));
        QCoreApplication::processEvents();
        return *w;
    }
    FrmDatos731& Trimestral(long fecha, vb::Integer ejercicio, const char* periodo) {
        Cabecera(fecha, ejercicio, periodo);
        return Editor("A", "P");
    }
    FrmDatos731& Transporte(long fecha) {
        Cabecera(fecha, static_cast<vb::Integer>(fecha / 10000), "OA");
        return Editor("A", "T");
    }

    // The declaration in the record saved as the library saves it; answers its key.
    vb::Long Guardar() {
        vb::Variant buffer = BufferDeclaracion731(d, r);
        return d.GuardarDeclaracion(buffer);
    }

    QString Texto(const char* nombre) const { return C<QLineEdit>(nombre)->text(); }
    // The shown texts of boxes, labels or buttons, joined by "|".
    QString Textos(std::initializer_list<const char*> nombres) const {
        QStringList t;
        for (const char* n : nombres) t << C(n)->property("text").toString();
        return t.join(u'|');
    }
    bool Visible(const char* nombre) const { return C(nombre)->isVisibleTo(w); }

    // The bases of worked example A.
    void Bases() { Teclear({{"txtbase16", "1234,50"}, {"txtbase7", "50,05"}, {"txtbase4", "12,50"}}); }
    using ConVentana::Teclear;
    // Types into each box in turn.
    void Teclear(std::initializer_list<std::pair<const char*, QString>> cajas) {
        for (const auto& [caja, texto] : cajas) ConVentana::Teclear(caja, texto);
    }
    // Gives the focus to each box and answers the names of those that kept it.
    std::vector<std::string> Retienen(std::initializer_list<const char*> nombres) {
        std::vector<std::string> r;
        for (const char* n : nombres) {
            C(n)->setFocus(Qt::MouseFocusReason);
            Pausa();
            if (QApplication::focusWidget() == C(n)) r.push_back(n);
        }
        return r;
    }
    // Types an account into the six boxes of a row, then accepts; answers the messages shown.
    std::vector<prueba::Mensaje> PresentarConCuenta(const char* prefijo, const QString& iban) {
        for (int k = 0; k < 6; ++k)
            Teclear(QString::fromLatin1(prefijo) + (k ? QString::number(k) : QString()), iban.mid(4 * k, 4));
        EXPECT_EQ(d.CC(), iban);
        mensajes.clear();
        w->cmdAceptar_Click();
        Pausa();
        return mensajes;
    }
    void Pestana(int n) {
        C<QTabBar>("TabTra")->setCurrentIndex(n - 1);
        Pausa();
    }
    void Cancelar() {
        w->cmdCancelar_Click();
        Pausa();
    }
};

TEST_F(Editor731, EjemplosTrimestralesEnPantalla) {
    // Worked examples A and B: typed bases, then the quotas, the result and the rate labels.
    for (auto [fecha, ejercicio, periodo, bases, esperado, cuenta] :
         {std::tuple{20121231L, 2012, "4T", "1234,50 50,05 12,50", "259,25|5,01|0,50|264,76|21%|10%", true},
          {20100930L, 2010, "3T", "0,25 123,45 10", "0,05|9,88|0,40|10,33|18%|8%", true},
          {20100630L, 2010, "2T", "0,25 123,45 10", "0,04|8,64|0,40|9,08|16%|7%", false}}) {
        Trimestral(fecha, vb::Integer(ejercicio), periodo);
        EXPECT_FALSE(w->DatosModificados());
        EXPECT_EQ(QApplication::focusWidget(), C("txtbase16"));
        EXPECT_FALSE(Visible("fraPCC"));
        const QStringList b = QString(bases).split(u' ');
        Teclear({{"txtbase16", b[0]}, {"txtbase7", b[1]}, {"txtbase4", b[2]}});
        EXPECT_EQ(Textos({"txtcuota16", "txtcuota7", "txtcuota4", "txtivadev2", "lblTipo16", "lblTipo7"}), esperado);
        EXPECT_EQ(Visible("fraPCC"), cuenta) << fecha;
        EXPECT_TRUE(w->DatosModificados());
        Cancelar();
    }
}

TEST_F(Editor731, TercerTrimestre2012LasCuotasSeTecleanYSeConservan) {
    Trimestral(20120930, 2012, "3T");
    EXPECT_FALSE(C<Pindaro>("txtcuota16")->locked() || C<Pindaro>("txtcuota7")->locked());
    Teclear({{"txtbase16", "111,11"}, {"txtcuota16", "20"}, {"txtcuota7", "3"}, {"txtbase4", "10"}});
    EXPECT_EQ(Textos({"txtcuota16", "txtcuota7", "txtivadev2", "lblTipo16"}), "20,00|3,00|23,40|21%");
    EXPECT_EQ(d.CUOTA16(), 2000);
    // The quota box keeps the focus, its text not selected.
    EXPECT_EQ(Retienen({"txtcuota16"}), std::vector<std::string>{"txtcuota16"});
    EXPECT_FALSE(C<QLineEdit>("txtcuota16")->hasSelectedText());
    Cancelar();

    // Any other quarter: computed, locked, and a click passes the focus on but still marks the
    // declaration modified when the box is left.
    Trimestral(20120630, 2012, "2T");
    Teclear("txtbase16", "100");
    C("txtbase7")->setFocus();
    Pausa();
    EXPECT_TRUE(Retienen({"txtcuota16"}).empty());
    EXPECT_EQ(Texto("txtcuota16"), "18,00");
}

TEST_F(Editor731, LasCajasCalculadasYDeCabeceraPasanElFoco) {
    Transporte(20120901);
    Pestana(3);
    EXPECT_TRUE(Retienen({"txttipoadq", "txtivasop", "txttipoven", "txtmaxdev", "txtivadev1", "txtFechaBis"}).empty());
    // Backwards, the focus goes back.
    C("txtmaxdev")->setFocus(Qt::BacktabFocusReason);
    Pausa();
    EXPECT_EQ(QApplication::focusWidget(), C("txtpreven"));
    Cancelar();
    Trimestral(20111231, 2011, "4T");
    EXPECT_TRUE(Retienen({"txtcuota4", "txtivadev2", "txtejer(0)", "txtejer(1)", "txtper(0)", "txtper(1)"}).empty());
    // Computed boxes look locked; the refund looks like the result.
    for (auto [caja, fondo] : {std::pair{"txtcuota4", kFondoBloqueado}, {"txtcuota16", kFondoBloqueado},
                               {"txtivadev2", kFondoResultado}, {"txtbase16", kFondoEditable}})
        EXPECT_EQ(C<Pindaro>(caja)->backcolor(), fondo) << caja;
    // Enter moves on like Tab.
    C("txtbase16")->setFocus();
    Pausa();
    QTest::keyClick(C("txtbase16"), Qt::Key_Return);
    Pausa();
    EXPECT_NE(QApplication::focusWidget(), C("txtbase16"));
}

TEST_F(Editor731, TransporteTresPestanasMediosYActividad) {
    FrmDatos731& v = Transporte(20120901);
    EXPECT_EQ(C<QTabBar>("TabTra")->count(), 3);
    EXPECT_TRUE(Visible("FraAdq") && !Visible("FraTec") && C<QRadioButton>("optEntregas")->isChecked());
    EXPECT_EQ(Texto("txtFechaBis"), "01/09/2012");

    Pestana(2);
    EXPECT_EQ(d.PESTAÑA(), 2);
    EXPECT_TRUE(Visible("FraVeh") && C("FraTMedio")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), C("OptTmedio(0)"));
    Teclear({{"txtmarcav", "marca"}, {"txtclasif", "1a.2"}});
    EXPECT_EQ(d.MARCAV() + QString::number(d.CLASIF()), "MARCA12");
    // Boat, then aircraft: each shows its frame and clears the other means' fields.
    for (auto [opcion, marco, tmedio, caja] :
         {std::tuple{"OptTmedio(1)", "FraBar", "B", "txtfabricb"}, {"OptTmedio(2)", "FraAer", "A", "txtfabrica"}}) {
        C<QRadioButton>(opcion)->click();
        Pausa();
        EXPECT_EQ(d.TMEDIO(), tmedio);
        EXPECT_TRUE(Visible(marco) && !Visible("FraVeh")) << marco;
        EXPECT_EQ(d.MARCAV() + QString::number(d.CLASIF()), "0");
        Teclear(caja, "FABRICANTE");
    }
    EXPECT_EQ(d.FABRICB(), "");
    EXPECT_EQ(d.FABRICA(), "FABRICANTE");  // the boat's fields went with the change
    Teclear("txtanofab", "2012");
    EXPECT_EQ(d.ANOFAB(), 2012);

    Pestana(3);
    EXPECT_EQ(QApplication::focusWidget(), C("txtpreadq"));
    EXPECT_EQ(Texto("txttipoadq"), "21,00");
    EXPECT_FALSE(Visible("fraTCC"));
    Teclear({{"txtpreadq", "20000"}, {"txtpreven", "15000"}});
    EXPECT_EQ(Textos({"txtivasop", "txtmaxdev", "txtivadev1"}), "4.200,00|3.150,00|3.150,00");
    EXPECT_TRUE(Visible("fraTCC"));

    // Road transport: no sale price, the refund is the VAT borne.
    C<QRadioButton>("optActividad")->click();
    Pausa();
    EXPECT_EQ(std::vector<double>({double(d.ACTIVIDAD()), d.PREVEN(), d.resul()}),
              std::vector<double>({-1, 0, 420000}));
    EXPECT_FALSE(Visible("fraPrecioVenta"));
    EXPECT_EQ(Texto("txtivadev1"), "4.200,00");
    C<QRadioButton>("optEntregas")->click();
    Pausa();
    EXPECT_TRUE(Visible("fraPrecioVenta"));
    EXPECT_EQ(Texto("txtpreven"), "");
    EXPECT_TRUE(v.DatosModificados());
}

TEST_F(Editor731, FiltrosDeTeclasTambienAlPegar) {
    Transporte(20120901);
    Teclear("txtadqnom", "ñandú");
    EXPECT_EQ(Texto("txtadqnom"), "ÑAND");
    EXPECT_EQ(d.ADQNOM(), "ÑAND");
    auto* nif = C<QLineEdit>("txtadqnif");
    nif->setFocus();
    Pausa();
    QApplication::clipboard()->setText("o'bri\"en@1");
    nif->paste();
    EXPECT_EQ(nif->text(), "OBRIEN1");
    nif->insert("d'a");
    Salir();
    EXPECT_EQ(nif->text(), "OBRIEN1DA");
    EXPECT_EQ(d.ADQNIF(), "OBRIEN1DA");
    auto* pais = C<QLineEdit>("txtadqpais");
    pais->setText("º ª ¿ ¡ \\");
    EXPECT_EQ(pais->text(), "º ª ¿ ¡ \\");
    // Over the name it selects on entry, a refused key or paste keeps the name.
    prueba::EntrarConTab(nif);
    ASSERT_EQ(C<QLineEdit>("txtadqnom")->selectedText(), "ÑAND");
    prueba::Pegar("'@\"");
    prueba::Pulsar(QApplication::focusWidget(), "@");
    Salir();
    EXPECT_EQ(Texto("txtadqnom"), "ÑAND");
    EXPECT_EQ(d.ADQNOM(), "ÑAND");
}

// A key or a paste a base box refuses, over the amount it selects on entry, keeps that amount, its
// quota and the result.
TEST_F(Editor731, LoRechazadoSobreLaBaseSeleccionadaLaConserva) {
    Trimestral(20121231, 2012, "4T");
    Bases();
    for (const char* pegado : {"", "abc", "12345678901234"}) {  // nothing pasted: the key x
        prueba::EntrarConTab(C("txtbase16"));
        ASSERT_EQ(QApplication::focusWidget(), C("txtbase7"));
        ASSERT_EQ(C<QLineEdit>("txtbase7")->selectedText(), "50,05");
        if (*pegado)
            prueba::Pegar(pegado);
        else
            QTest::keyClick(C("txtbase7"), Qt::Key_X);
        Salir();
        EXPECT_EQ(Textos({"txtbase7", "txtcuota7", "txtivadev2"}), "50,05|5,01|264,76") << pegado;
        EXPECT_EQ(d.BASE7(), 5005) << pegado;
    }
}

TEST_F(Editor731, DeclaracionGuardadaSeReabreConSuActividad) {
    for (auto [preven, carretera] : {std::pair{0.0, true}, {1500000.0, false}}) {
        Cabecera(20120901, 2012, "OA");
        Modos("A", "T");
        d.TMEDIO("B");
        d.FABRICB("ASTILLERO");
        d.ESLORAMAX(12.5f);
        d.PREADQ(2000000);
        d.PREVEN(preven);
        d.ACTIVIDAD(0);
        const vb::Long clave = Guardar();
        ASSERT_GT(clave, 0);
        d.ACTIVIDAD(0);
        Editor("C", "T", clave);
        EXPECT_FALSE(w->DatosModificados());
        EXPECT_EQ(C<QRadioButton>("optActividad")->isChecked(), carretera);
        EXPECT_EQ(d.ACTIVIDAD(), carretera ? -1 : 0);
        Pestana(3);
        EXPECT_EQ(Visible("fraPrecioVenta"), !carretera);
        EXPECT_EQ(Texto("txtivadev1"), carretera ? "4.200,00" : "3.150,00");
        // A stored declaration keeps its means of transport.
        Pestana(2);
        EXPECT_FALSE(C("FraTMedio")->isEnabled());
        EXPECT_EQ(C("OptTmedio(1)")->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(QApplication::focusWidget(), C("txtfabricb"));
        EXPECT_EQ(Texto("txtesloramax"), "12,50");
        Cancelar();
        EXPECT_EQ(r.CSDE(), clave);  // re-selected in the declarations window
    }
}

// The largest amounts the boxes take are shown exactly and stay as they are when their box is
// left; an amount typed with thousands points is read as shown.
TEST_F(Editor731, ImportesDeTreceCifrasExactosYConPuntosDeMillar) {
    Cabecera(20120901, 2012, "OA");
    Modos("A", "T");
    Adquirente();
    d.PREADQ(999999999999999.0);
    d.PREVEN(4999999999999.0);
    const vb::Long clave = Guardar();
    ASSERT_GT(clave, 0);
    Editor("C", "T", clave);
    Pestana(3);
    EXPECT_EQ(Texto("txtpreadq"), "9.999.999.999.999,99");
    EXPECT_EQ(Texto("txtpreven"), "49.999.999.999,99");
    for (const char* caja : {"txtpreadq", "txtpreven"}) {
        C(caja)->setFocus(Qt::MouseFocusReason);
        Pausa();
        Salir();
    }
    EXPECT_EQ(d.PREADQ(), 999999999999999.0);
    EXPECT_EQ(d.PREVEN(), 4999999999999.0);
    C<QLineEdit>("txtpreven")->setFocus(Qt::MouseFocusReason);
    Pausa();
    C<QLineEdit>("txtpreven")->selectAll();
    QTest::keyClicks(C("txtpreven"), "1.234,50");
    Salir();
    EXPECT_EQ(d.PREVEN(), 123450.0);
    EXPECT_EQ(Texto("txtpreven"), "1.234,50");
}

// Two quotas of the largest width typed in the third quarter of 2012: their total shows exactly in
// the editor, is saved exactly and shows exactly in the declarations window.
TEST_F(Editor731, TotalDeDosCuotasMaximasExactoEnElEditorYEnLaLista) {
    Trimestral(20120930, 2012, "3T");
    Teclear("txtbase4", "1.000.000.000.000");
    Teclear({{"txtcuota16", "9.999.999.999.999,99"}, {"txtcuota7", "9.999.999.999.999,99"}});
    EXPECT_EQ(Textos({"txtcuota16", "txtcuota7", "txtcuota4", "txtivadev2"}),
              "9.999.999.999.999,99|9.999.999.999.999,99|40.000.000.000,00|20.039.999.999.999,98");
    EXPECT_TRUE(PresentarConCuenta("txtPIban", IbanValido()).empty());
    EXPECT_EQ(Valor("SELECT T03_RESUL FROM T03_731DECLA").CDbl(), 2003999999999998.0);
    auto* lista = Activa<FrmDecResumen>();
    ASSERT_NE(lista, nullptr);
    FlexGrid* grid = prueba::Control<FlexGrid>(lista, "flxDeclaraciones");
    EXPECT_EQ(grid->TextMatrix(grid->Row(), 6), "20.039.999.999.999,98");
}

TEST_F(Editor731, NumerosLeidosSinDependerDelIdiomaDelSistema) {
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Transporte(20120901);
    Pestana(2);
    C<QRadioButton>("OptTmedio(2)")->click();
    Pausa();
    Teclear({{"txtanofab", "2012"}, {"txtpesomax", "1234567"}});
    EXPECT_EQ(std::vector<double>({double(d.ANOFAB()), double(d.PESOMAX())}), std::vector<double>({2012, 1234567}));
    EXPECT_EQ(Texto("txtpesomax"), "1.234.567");
    // Left again unchanged, the numbers stay.
    C("txtanofab")->setFocus();
    Salir();
    EXPECT_EQ(d.ANOFAB(), 2012);
    QLocale::setDefault(antes);
}

// The quarterly header, and the menus while the editor is open (Cancel and the close box are
// tried with form 732's in editores_test.cpp).
TEST_F(Editor731, CabeceraYMenusAlAbrir) {
    Trimestral(20090630, 2009, "2T");
    EXPECT_EQ(Textos({"txtejer(0)", "txtejer(1)", "txtper(0)", "txtper(1)", "lblperiodo", "lbldni"}),
              "0|9|2|T|2ºTRIMESTRE|12345678Z");
    EXPECT_EQ(Foto(*ventana), "mnu=00 bot=00010 imp=0 d=0000");
}

TEST_F(Editor731, CaptionsEnEuskera) {
    DesplIdioma = kDesplEuskera;
    Transporte(20120901);
    EXPECT_EQ(w->windowTitle(), "731. BEZ - Itzulketa eskaera");
    EXPECT_EQ(C<QTabBar>("TabTra")->tabText(2), "&Likidazioa");
    EXPECT_EQ(C("cmdAceptar")->toolTip(), "Gorde aitorpenaren datuak");
    // Captions applied, the rate labels by date left alone.
    EXPECT_EQ(Textos({"cmdAceptar", "Label12", "Label22"}), "   &Ados|Eskuratzailea|4%");
}

// ---- Filing: checks, save and the bank account -------------------------------------------

TEST_F(Editor731, CadaReglaFallidaConSuMensajePestanaYCaja) {
    struct Caso {
        const char* modop;
        long fecha;
        std::function<void(cDatos731&)> llenar;
        const char* mensaje;
        int pestana;       // 0: the kind has no tabs
        const char* foco;  // nullptr: the focus stays where it was
    };
    auto transporte = [](cDatos731& x) {
        x.ADQNIF("B00000000");
        x.ADQNOM("ADQUIRENTE");
        x.ADQPAIS("PAIS");
        x.PREADQ(100000);
    };
    const std::vector<Caso> casos = {
        {"T", 20120901, [](cDatos731& x) { x.ADQNIF("   "); }, "La casilla NIF del adquiriente debe tener algún valor",
         1, "txtadqnif"},
        {"T", 20120901,
         [&](cDatos731& x) {
             transporte(x);
             x.TMEDIO("B");
             x.FABRICB("ASTILLERO");
         },
         "La casilla Nº de construcción del barco debe tener algún valor", 2, "txtnconstruc"},
        {"T", 20120901,
         [&](cDatos731& x) {
             transporte(x);
             x.TMEDIO("A");
             x.FABRICA("F");
             x.NSERIE("S");
         },
         "La casilla Año de fabricación de la aeronave debe ser distinta de cero", 2, "txtanofab"},
        {"P", 20121231, [](cDatos731&) {}, "Al menos una base imponible debe ser distinta de cero", 0, "txtbase16"},
        // The library's rule: a typed quota below 18 % of its base (1999.98 rounds to 2000).
        {"P", 20120930,
         [](cDatos731& x) {
             x.BASE16(11111);
             x.CUOTA16(1999);
             x.BASE4(1000);
         },
         "La cuota no se corresponde al resultado de aplicar el tipo impositivo sobre la base imponible", 0,
         "txtcuota16"},
        {"P", 20121231,
         [](cDatos731& x) {
             x.BASE16(10000);
             x.CC("XX0011112222333344445555");
         },
         "Iban incorrecto", 0, nullptr},
    };
    for (const Caso& c : casos) {
        *c.modop == 'T' ? Transporte(c.fecha) : Trimestral(c.fecha, 2012, c.fecha == 20120930 ? "3T" : "4T");
        c.llenar(d);
        w->CalcularLiquidacion();
        w->RefrescarDatos();
        C("cmdCancelar")->setFocus();
        Pausa();
        mensajes.clear();
        w->cmdAceptar_Click();
        Pausa();
        ASSERT_EQ(mensajes.size(), 1u) << c.mensaje;
        EXPECT_EQ(mensajes[0].texto.toStdString(), c.mensaje);
        EXPECT_EQ(mensajes[0].estilo, vbExclamation);
        EXPECT_EQ(titulos.back(), w->windowTitle());
        if (c.pestana) {  // shown and kept in the record
            EXPECT_EQ(std::pair(C<QTabBar>("TabTra")->currentIndex() + 1, int(d.PESTAÑA())),
                      std::pair(c.pestana, c.pestana));
        }
        EXPECT_EQ(QApplication::focusWidget(), c.foco ? C(c.foco) : C("cmdAceptar")) << c.mensaje;
        EXPECT_EQ(Activa<FrmDatos731>(), w);  // still open
        Cancelar();
    }
}

TEST_F(Editor731, CuentaEnSeisCajas) {
    Trimestral(20121231, 2012, "4T");
    Teclear("txtbase16", "100");
    ASSERT_TRUE(Visible("fraPCC"));
    // Tabbing through the empty boxes leaves no account.
    for (int i = 0; i < 6; ++i) Salir();
    EXPECT_EQ(d.CC(), "");
    Teclear("txtPIban", "ab1é2");
    EXPECT_EQ(Texto("txtPIban"), "AB12");
    EXPECT_EQ(d.CC(), "AB12" + QString(20, u' '));
    // The bank-entity box filters its keys like the others, pasted text included.
    auto* entidad = C<QLineEdit>("txtPIban1");
    entidad->setFocus();
    Pausa();
    entidad->insert("0'1a");
    EXPECT_EQ(entidad->text(), "01A");
    Salir();
    EXPECT_EQ(d.CC(), "AB1201A " + QString(16, u' '));
    // Clearing every box leaves 24 blanks.
    for (int k = 0; k < 6; ++k) C<QLineEdit>(k ? QString("txtPIban%1").arg(k) : "txtPIban")->clear();
    C("txtPIban")->setFocus();
    Salir();
    EXPECT_EQ(d.CC(), QString(24, u' '));
    // An older, shorter account: the sixth box is empty, not a copy of the fifth group.
    d.CC("10000000110123456789");
    w->RefrescarDatos();
    EXPECT_EQ(Textos({"txtPIban4", "txtPIban5"}), "6789|");
}

TEST_F(Editor731, TrimestralDesdeLaVentanaPrincipalGuardadaReabiertaYSinCambiosNoEscribe) {
    // A stored third quarter of 2012, so that the next one is proposed.
    Cabecera(20120930, 2012, "3T");
    Modos("A", "P");
    d.BASE4(1000);
    CalcularLiquidacion(d, r);
    ASSERT_GT(Guardar(), 0);

    ventana->Reciente(1)->trigger();
    Pausa();
    ASSERT_NE(Activa<FrmDecResumen>(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    Pausa();
    EXPECT_EQ(r.PERIODO() + QString::number(r.FECHA()), "4T20121231");
    Activa<FrmDecResumen>()->ImgNueva_MouseUp(1);
    Activa<FrmDecResumen>()->ImgNueva_Click(1);
    Pausa();
    w = Activa<FrmDatos731>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(d.MODO() + d.MODOP() + Texto("txtper(0)") + Texto("txtper(1)"), "AP4T");
    Bases();
    const QString iban = IbanValido();
    EXPECT_TRUE(PresentarConCuenta("txtPIban", iban).empty());

    // Saved, and highlighted in the list with its amount.
    auto* lista = Activa<FrmDecResumen>();
    ASSERT_NE(lista, nullptr);
    const vb::Long clave = r.CSDE();
    EXPECT_EQ(clave, Valor("SELECT MAX(T02_CSDE) FROM T02_COMUNDECLA").CLng());
    EXPECT_EQ(Valor("SELECT T03_RESUL FROM T03_731DECLA WHERE T03_CSDE = " + std::to_string(clave)).CDbl(), 26476);
    EXPECT_EQ(Valor("SELECT T01_NUM731 FROM T01_DECLARANTES").CDbl(), 2);
    FlexGrid* grid = prueba::Control<FlexGrid>(lista, "flxDeclaraciones");
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(grid->Row(), 6), "264,76");
    EXPECT_EQ(grid->TextMatrix(grid->Row(), 0).toInt(), clave);

    // Reopened: the same values; accepted untouched, nothing is written and it is re-selected.
    lista->cmdDatos_Click();
    Pausa();
    w = Activa<FrmDatos731>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->DatosModificados());
    EXPECT_EQ(Textos({"txtbase16", "txtbase7", "txtcuota16", "txtivadev2"}), "1.234,50|50,05|259,25|264,76");
    EXPECT_EQ(Texto("txtPIban5"), iban.right(4));
    QFile base(QString::fromStdString(bd.Mod()));
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    const QByteArray antes = base.readAll();
    base.close();
    w->cmdAceptar_Click();
    Pausa();
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    EXPECT_EQ(base.readAll(), antes);
    EXPECT_EQ(r.CSDE(), clave);
    grid = prueba::Control<FlexGrid>(Activa<FrmDecResumen>(), "flxDeclaraciones");
    EXPECT_EQ(grid->TextMatrix(grid->Row(), 0).toInt(), clave);
}

TEST_F(Editor731, TransportePresentadoConSusTresPestanas) {
    Transporte(20120901);
    const std::pair<int, std::vector<std::pair<const char*, const char*>>> pestanas[] = {
        {1, {{"txtadqnif", "b00000000"}, {"txtadqnom", "adquirente"}, {"txtadqpais", "pais"}}},
        {2, {{"txtmarcav", "marca"}, {"txttipov", "tipo"}, {"txtmodelov", "modelo"}, {"txtnbastidor", "bastidor"}}},
        {3, {{"txtpreadq", "20000"}, {"txtpreven", "15000"}}}};
    for (const auto& [pestana, cajas] : pestanas) {
        Pestana(pestana);
        for (auto [caja, texto] : cajas) Teclear(caja, texto);
    }
    const QString iban = IbanValido();
    EXPECT_TRUE(PresentarConCuenta("txtTIban", iban).empty());
    EXPECT_GT(r.CSDE(), 0);
    EXPECT_EQ(Valor("SELECT T03_ADQNOM || '|' || T03_MARCAV || '|' || CAST(T03_RESUL AS INTEGER) || '|' || T03_CC FROM "
                    "T03_731DECLA")
                  .CStr(),
              "ADQUIRENTE|MARCA|315000|" + iban.toStdString());
    EXPECT_EQ(Valor("SELECT T02_MODO || T02_PERIODO || T02_FECHA FROM T02_COMUNDECLA").CStr(), "TOA20120901");
}

// Pictures of every tab in both languages, written to the folder OXALDE_CAPTURAS names, for a
// person to look at: not a test, run by scripts/capturas.sh.
TEST_F(Editor731, DISABLED_Capturas) {
    const char* carpeta = std::getenv("OXALDE_CAPTURAS");
    if (!carpeta) GTEST_SKIP() << "OXALDE_CAPTURAS not set";
    auto foto = [&](const QString& nombre) {
        Pausa();
        ventana->resize(900, 560);
        Pausa();
        ventana->grab().save(QString::fromLatin1(carpeta) + "/731_" + nombre + ".png");
    };
    for (int idioma : {0, kDesplEuskera}) {
        DesplIdioma = idioma;
        cFecha::Instancia().fecidioma(idioma ? "E" : "C");
        const QString sufijo = idioma ? "_eu" : "_es";
        Trimestral(20121231, 2012, "4T");
        Bases();
        foto("p" + sufijo);
        w->cmdCancelar_Click();
        Transporte(20120901);
        Teclear("txtadqnom", "ñandú");
        foto("t1" + sufijo);
        Pestana(2);
        foto("t2v" + sufijo);
        for (auto [opcion, nombre] : {std::pair{"OptTmedio(1)", "t2b"}, {"OptTmedio(2)", "t2a"}}) {
            C<QRadioButton>(opcion)->click();
            foto(nombre + sufijo);
        }
        Pestana(3);
        Teclear({{"txtpreadq", "20000"}, {"txtpreven", "15000"}});
        foto("t3" + sufijo);
        w->cmdCancelar_Click();
    }
}

}  // namespace

namespace {
// Each kind opens with the focus in its first box that can be seen and typed in.
TEST_F(Editor731, CadaTipoAbreConElFocoEnSuPrimeraCajaVisible) {
    for (const char* modop : {"P", "T"}) {
        if (*modop == 'P')
            Trimestral(20120630, 2012, "2T");
        else
            Transporte(20120901);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << modop;
        EXPECT_TRUE(foco->isVisible() && foco->isEnabled()) << modop << " " << foco->objectName().toStdString();
        EXPECT_EQ(foco->objectName(), *modop == 'P' ? "txtbase16" : "txtadqnif") << modop;
        Cancelar();
        ventana->Area()->closeAllSubWindows();
        Pausa();
    }
}
}  // namespace

namespace {
// What is typed into a box reaches the record before anything redraws the window: a click on a
// tab, a tab's access key (each language has its own), or an option that repaints. Every kind
// of box (text, number, amount, account group); then Accept saves all of it.
TEST_F(Editor731, LoTecleadoSeGuardaAntesDeCambiarDePestana) {
    // The account's step types no text: its record holds the whole IBAN ("" stands for it).
    const prueba::PasoTecleado pasos[] = {
        {1, "txtadqpais", "francia", 2, [] { return cDatos731::Instancia().ADQPAIS(); }, "FRANCIA"},
        {2, "txtmodelov", "mod", 3, [] { return cDatos731::Instancia().MODELOV(); }, "MOD"},
        {3, "txtpreadq", "20000", 2, [] { return QString::number(cDatos731::Instancia().PREADQ(), 'f', 0); },
         "2000000"},
        {2, "txtclasif", "12", 1, [] { return QString::number(cDatos731::Instancia().CLASIF()); }, "12"},
        {1, "txtadqnif", "b00000000", 3, [] { return cDatos731::Instancia().ADQNIF(); }, "B00000000"},
        {3, "txtpreven", "15000", 0, [] { return QString::number(cDatos731::Instancia().PREVEN(), 'f', 0); }, "1500000",
         "optEntregas"},
        {3, "txtTIban5", nullptr, 2, [] { return cDatos731::Instancia().CC(); }, ""},
        {2, "txtmarcav", "marca", 0, [] { return cDatos731::Instancia().MARCAV(); }, "MARCA", "OptTmedio(0)"},
    };
    const QString iban = IbanValido();
    for (int idioma : {0, kDesplEuskera}) {
        for (bool tecla : {false, true}) {
            DesplIdioma = idioma;
            const std::string caso = (idioma ? "eu " : "es ") + std::string(tecla ? "Alt" : "click");
            Transporte(20120901);
            auto* tira = C<QTabBar>("TabTra");
            Teclear({{"txtadqnom", "adquirente"}, {"txtadqnif", "b00000000"}});
            for (const prueba::PasoTecleado& p : pasos) {
                ASSERT_EQ(d.PESTAÑA(), p.pestana) << caso << " " << p.caja;
                if (p.pestana == 2 && d.MARCAV().isEmpty()) Teclear({{"txttipov", "tipo"}, {"txtnbastidor", "b1"}});
                QString texto = QString::fromLatin1(p.texto);
                if (!p.texto) {  // the first five groups of the account, the last one left by the change
                    for (int k = 0; k < 5; ++k)
                        Teclear("txtTIban" + (k ? QString::number(k) : QString()), iban.mid(4 * k, 4));
                    texto = iban.mid(20);
                }
                prueba::EscribirEn(C<QLineEdit>(p.caja), texto);
                prueba::SalirHacia(tira, p.destino, p.opcion ? C<QAbstractButton>(p.opcion) : nullptr, tecla);
                Pausa();
                EXPECT_EQ(p.leer().toStdString(), (*p.guardado ? QString::fromLatin1(p.guardado) : iban).toStdString())
                    << caso << " " << p.caja;
                EXPECT_EQ(d.PESTAÑA(), p.destino ? p.destino : p.pestana) << caso << " " << p.caja;
            }
            mensajes.clear();
            QTest::mouseClick(C<QPushButton>("cmdAceptar"), Qt::LeftButton);
            Pausa();
            EXPECT_TRUE(mensajes.empty()) << caso << " " << (mensajes.empty() ? "" : mensajes[0].texto.toStdString());
            EXPECT_EQ(Valor("SELECT T03_ADQPAIS || '|' || T03_MODELOV || '|' || CAST(T03_PREADQ AS INTEGER) || '|' || "
                            "T03_CLASIF || '|' || T03_ADQNIF || '|' || CAST(T03_PREVEN AS INTEGER) || '|' || T03_CC || "
                            "'|' || T03_MARCAV FROM T03_731DECLA WHERE T03_CSDE = " +
                            std::to_string(r.CSDE()))
                          .CStr(),
                      "FRANCIA|MOD|2000000|12|B00000000|1500000|" + iban.toStdString() + "|MARCA")
                << caso;
            ventana->Area()->closeAllSubWindows();
            Pausa();
        }
    }
}
}  // namespace
