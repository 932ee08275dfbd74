/*
 * Tests the cDatos732 declaration record for model 732 against a database that is set up fresh for
 * each test. The record and the cDecResumen header are both singletons, so the fixture fills the
 * header and opens a new declaration before each test and resets both afterwards. The tests cover
 * how setting the mode, the declaration type and the means of transport clears fields, and how
 * amounts are rounded. They also cover the slot layouts of the buffers handed to the library, the
 * save and load round trip, failed loads, saving a deleted declaration, and the library's check on
 * the quarter's last day.
 */
#include <functional>

#include "cliente/prueba.h"
#include "comun/errores.h"
#include "form732/buffers732.h"
#include "form732/cDatos732.h"
#include "compartido/cDecResumen.h"
#include "servicios/buffers_declaracion.h"
#include "tablas/cT04.h"

using oxalde::cDatos732;
using oxalde::cDecResumen;

namespace {

// Every helper and test works on this one shared instance, so whatever one test leaves in it is
// seen by the next unless TearDown resets it.
cDatos732& D() { return cDatos732::Instancia(); }

// A new quarterly declaration of taxpayer 1 on fresh databases.
class Registro732 : public prueba::Principal {
protected:
    // Taxpayer 1 must exist in T01_DECLARANTES before anything is saved, because the save test
    // reads its T01_NUM732 counter back. The header and a new quarterly declaration for the second
    // quarter of 2011 follow.
    void SetUp() override {
        Principal::SetUp();
        Sql("INSERT INTO T01_DECLARANTES (T01_CSCO, T01_DNI, T01_NOMBRE) VALUES (1, '12345678Z', 'UNO')");
        Cabecera(1, "12345678Z", "732", 2);
        Nueva("P", 20110630, 2011, "2T");
    }
    void TearDown() override {
        // Both singletons outlive the fixture, so the header and the declaration are blanked here
        // before the base teardown.
        Cabecera(0, "", "", 0);
        Nueva("", 0, 0, "");
        Principal::TearDown();
    }

    static void Cabecera(vb::Long csco, const QString& dni, const QString& modelo, vb::Byte tipologia) {
        auto& c = cDecResumen::Instancia();
        c.CSCO(csco);
        c.DNI(dni);
        c.Modelo(modelo);
        c.TIPOLOGIA(tipologia);
    }
    // Runs a query and returns its single value as text, so database columns can be compared with
    // the record's getters as strings.
    std::string Texto(const std::string& sql) { return Valor(sql).CStr(); }
    // What the editor's Accept runs: the library's check, and the save (the declaration's key).
    static vb::Integer Comprobar() {
        // The validation buffer is built from both the record and the header, so the header's
        // type, date, exercise and period affect the code that is returned.
        vb::Variant b = oxalde::BufferValidacion732(D(), cDecResumen::Instancia());
        return D().ValidarDatos732(b);
    }
    static vb::Long Guardar() {
        // The key returned here is expected to equal MAX(T02_CSDE) after a successful save and to
        // be below 1 when the declaration no longer exists.
        vb::Variant b = oxalde::BufferDeclaracion732(D(), cDecResumen::Instancia());
        return D().GuardarDeclaracion(b);
    }

    // The declarations window's order: MODO, then MODOP; the header carries the date.
    static void Nueva(const QString& modop, vb::Long fecha, vb::Integer ejercicio, const QString& periodo) {
        // MODO("A") empties the record except for MODOP and the tab, as the first test checks.
        // Calling Nueva therefore always starts from a blank record.
        D().MODO("A");
        D().MODOP(modop);
        auto& c = cDecResumen::Instancia();
        // strFecha and the buffers read the type, date, exercise and period from the header, not
        // from the record, so both objects must be set.
        c.MODOP(modop);
        c.FECHA(fecha);
        c.Ejercicio(ejercicio);
        c.PERIODO(periodo);
    }

    // Every stored field with a value of its own (the means chosen first, so nothing is cleared).
    static void Rellenar(const QString& medio) {
        auto& d = D();
        d.TMEDIO(medio);
        using LetTexto = void (cDatos732::*)(const QString&);
        // Each text field gets a distinct value, so a column that is swapped or dropped on save or
        // load shows up as a mismatch.
        const std::pair<LetTexto, const char*> textos[] = {{&cDatos732::TRANIF, "X1234567L"},
                                                           {&cDatos732::TRANOM, "TRANSMITENTE"},
                                                           {&cDatos732::TRADIRECC, "MAYOR 1"},
                                                           {&cDatos732::TRAPROVINCIA, "KELMORIA"},
                                                           {&cDatos732::TRAPAIS, "PAIS"},
                                                           {&cDatos732::SITTIB1, "X"},
                                                           {&cDatos732::SITTIB3, "X"},
                                                           {&cDatos732::SITTIB6, "X"},
                                                           {&cDatos732::HECHO1, "X"},
                                                           {&cDatos732::HECHO4, "X"},
                                                           {&cDatos732::HECHO6, "X"},
                                                           {&cDatos732::MARCAV, "MARCA"},
                                                           {&cDatos732::TIPOV, "TURISMO"},
                                                           {&cDatos732::MODELOV, "MODELO V"},
                                                           {&cDatos732::NBASTIDOR, "BASTIDOR 9"},
                                                           {&cDatos732::FABRICB, "ASTILLERO"},
                                                           {&cDatos732::NCONSTRUC, "C-77"},
                                                           {&cDatos732::MODELOB, "VELERO"},
                                                           {&cDatos732::FABRICA, "AVIONES"},
                                                           {&cDatos732::NSERIE, "S-1"},
                                                           {&cDatos732::MODELOA, "BIMOTOR"}};
        for (auto [let, valor] : textos) (d.*let)(valor);
        d.CLASIF(1234);
        d.ESLORAMAX(12.35f);
        d.PESOMAX(123456);
        d.ANOFAB(1999);
        // The amounts get consecutive whole values in list order: BASE16=101, CUOTA16=102,
        // BASE7=103 and so on up to CUEQ05=114 and TOTAL=115. Whole numbers pass the setters'
        // rounding unchanged, and the later tests rely on these exact values.
        double cents = 101;
        using Let = void (cDatos732::*)(double);
        for (Let let : std::initializer_list<Let>{
                 &cDatos732::BASE16, &cDatos732::CUOTA16, &cDatos732::BASE7, &cDatos732::CUOTA7, &cDatos732::BASE4,
                 &cDatos732::CUOTA4, &cDatos732::BAEQ4, &cDatos732::CUEQ4, &cDatos732::BAEQ175, &cDatos732::CUEQ175,
                 &cDatos732::BAEQ1, &cDatos732::CUEQ1, &cDatos732::BAEQ05, &cDatos732::CUEQ05, &cDatos732::TOTAL})
            (d.*let)(cents++);
    }
};

// Each column of the stored detail row against the record's field of the same name.
struct Columna {
    const char* nombre;
    // Renders the record's value as a string, so it can be compared with the column text returned
    // by Texto.
    std::function<std::string(const cDatos732&)> campo;
};
// Stringizes the getter name into the column name, so TEXTO(TRANIF) checks column T04_TRANIF
// against TRANIF().
#define TEXTO(c) {"T04_" #c, [](const cDatos732& d) { return d.c().toStdString(); }}
// Numeric getters go through vb::Variant's text form, so the comparison depends on the database
// and Variant printing numbers the same way.
#define NUMERO(c) {"T04_" #c, [](const cDatos732& d) { return vb::Variant(d.c()).CStr(); }}
// T04_TRAPROV is spelled out because its getter is TRAPROVINCIA. MARCAB, TIPOB, MARCAA and TIPOA
// have no column here, matching the load test that expects them untouched by a load.
const std::vector<Columna> kColumnas = {
    TEXTO(TRANIF),     TEXTO(TRANOM),
    TEXTO(TRADIRECC),  {"T04_TRAPROV", [](const cDatos732& d) { return d.TRAPROVINCIA().toStdString(); }},
    TEXTO(TRAPAIS),    TEXTO(SITTIB1),
    TEXTO(SITTIB2),    TEXTO(SITTIB3),
    TEXTO(SITTIB4),    TEXTO(SITTIB5),
    TEXTO(SITTIB6),    TEXTO(HECHO1),
    TEXTO(HECHO2),     TEXTO(HECHO3),
    TEXTO(HECHO4),     TEXTO(HECHO5),
    TEXTO(HECHO6),     TEXTO(TMEDIO),
    TEXTO(MARCAV),     TEXTO(TIPOV),
    TEXTO(MODELOV),    TEXTO(NBASTIDOR),
    NUMERO(CLASIF),    TEXTO(FABRICB),
    NUMERO(ESLORAMAX), TEXTO(NCONSTRUC),
    TEXTO(MODELOB),    TEXTO(FABRICA),
    NUMERO(PESOMAX),   TEXTO(NSERIE),
    NUMERO(ANOFAB),    TEXTO(MODELOA),
    NUMERO(BASE16),    NUMERO(CUOTA16),
    NUMERO(BASE7),     NUMERO(CUOTA7),
    NUMERO(BASE4),     NUMERO(CUOTA4),
    NUMERO(BAEQ4),     NUMERO(CUEQ4),
    NUMERO(BAEQ175),   NUMERO(CUEQ175),
    NUMERO(BAEQ1),     NUMERO(CUEQ1),
    NUMERO(BAEQ05),    NUMERO(CUEQ05),
    NUMERO(TOTAL),
};
#undef TEXTO
#undef NUMERO

TEST_F(Registro732, ModoNuevoVaciaTodoSalvoTipoYPestana) {
    Rellenar("V");
    D().CSDE(9);
    D().MARCAB("MB");
    D().PESTAÑA(4);
    D().MODO("C");
    // Switching to "C" keeps the filled fields. The next step checks that "A" clears them.
    EXPECT_EQ(D().TRANIF(), "X1234567L");  // "C" only stores
    D().MODO("A");
    EXPECT_EQ(D().CSDE(), 0);
    EXPECT_EQ(D().MODOP(), "P");
    EXPECT_EQ(D().PESTAÑA(), 4);
    EXPECT_TRUE(D().MARCAB().isEmpty());
    // A buffer built from default-constructed Campos732 is the reference for a fully empty record,
    // compared as one value.
    vb::Variant vacio = oxalde::BufferCarga732(oxalde::Campos732{});
    EXPECT_TRUE(oxalde::BufferCarga732(D().Campos()) == vacio);
}

// After MODO and Rellenar("B"), only MODOP changes before the checks. With "T" in either mode,
// only SITTIB5 survives, every HECHO is cleared, and BASE7 and CUEQ05 drop to 0, while BASE16,
// TOTAL, MARCAV and TRANIF stay. Mode "A" also sets the means to "V". "C" with "P" clears TMEDIO,
// SITTIB5, HECHO2 and MARCAV but keeps the amounts. "Q" keeps everything.
TEST_F(Registro732, TipoTransporteYTrimestral) {
    struct Caso {
        const char* modo;
        const char* modop;
        const char* tmedio;      // TMEDIO afterwards
        const char* situaciones; // SITTIB1..6 afterwards, "-" for empty
        const char* hechos;      // HECHO1..6 afterwards
        double base7;            // BASE7 afterwards (103 was stored)
        const char* marcav;
    };
    for (const Caso& c : {Caso{"A", "T", "V", "----X-", "------", 0, "MARCA"},
                          Caso{"C", "T", "B", "----X-", "------", 0, "MARCA"},
                          Caso{"C", "P", "", "X-X--X", "X--X-X", 103, ""},
                          Caso{"C", "Q", "B", "X-X-XX", "XX-X-X", 103, "MARCA"}}) {
        D().MODO(c.modo);
        Rellenar("B");
        D().SITTIB5("X");
        D().HECHO2("X");
        D().MARCAV("MARCA");
        D().MODOP(c.modop);
        using Flag = QString (cDatos732::*)() const;
        // Reduces six flags to a mask read in order 1 to 6, with 'X' for a filled flag and '-' for
        // an empty one. For example, only SITTIB5 set gives "----X-".
        auto foto = [](std::initializer_list<Flag> flags) {
            std::string s;
            for (Flag f : flags) s += (D().*f)().isEmpty() ? '-' : 'X';
            return s;
        };
        const std::string sit = foto({&cDatos732::SITTIB1, &cDatos732::SITTIB2, &cDatos732::SITTIB3,
                                      &cDatos732::SITTIB4, &cDatos732::SITTIB5, &cDatos732::SITTIB6});
        const std::string hec = foto({&cDatos732::HECHO1, &cDatos732::HECHO2, &cDatos732::HECHO3,
                                      &cDatos732::HECHO4, &cDatos732::HECHO5, &cDatos732::HECHO6});
        const std::string caso = std::string(c.modo) + c.modop;
        EXPECT_EQ(D().TMEDIO(), c.tmedio) << caso;
        EXPECT_EQ(sit, c.situaciones) << caso;
        EXPECT_EQ(hec, c.hechos) << caso;
        EXPECT_EQ(D().BASE7(), c.base7) << caso;
        EXPECT_EQ(D().CUEQ05(), c.base7 == 0 ? 0 : 114) << caso;
        EXPECT_EQ(D().BASE16(), 101) << caso;
        EXPECT_EQ(D().TOTAL(), 115) << caso;
        EXPECT_EQ(D().MARCAV(), c.marcav) << caso;
        EXPECT_EQ(D().TRANIF(), "X1234567L") << caso;
    }
}

// Rellenar("X") fills all three means without clearing any, and MARCAB and TIPOA are added because
// Rellenar does not set them. "V", "B" and "A" each keep only their own group. Any other value,
// including "", keeps all three groups.
TEST_F(Registro732, MedioLimpiaLosDatosDeLosOtrosDos) {
    struct Caso {
        const char* medio;
        bool vehiculo, barco, aeronave;  // whose data stays
    };
    for (const Caso& c : {Caso{"V", true, false, false}, Caso{"B", false, true, false}, Caso{"A", false, false, true},
                          Caso{"X", true, true, true}, Caso{"", true, true, true}}) {
        Rellenar("X");
        D().MARCAB("MB");
        D().TIPOA("TA");
        D().TMEDIO(c.medio);
        EXPECT_EQ(D().TMEDIO(), c.medio);
        EXPECT_EQ(!D().NBASTIDOR().isEmpty() && D().CLASIF() == 1234, c.vehiculo) << c.medio;
        EXPECT_EQ(!D().MARCAB().isEmpty() && D().ESLORAMAX() != 0 && !D().MODELOB().isEmpty(), c.barco) << c.medio;
        EXPECT_EQ(!D().TIPOA().isEmpty() && D().PESOMAX() != 0 && D().ANOFAB() != 0, c.aeronave) << c.medio;
    }
}

TEST_F(Registro732, ImportesEnCentimosYEsloraConDosDecimales) {
    // Amounts are rounded to whole units with halves away from zero: 1234.5 gives 1235, -1234.5
    // gives -1235, 1234.49 gives 1234 and 0.5 gives 1.
    for (auto [dado, guardado] : {std::pair{1234.5, 1235.0}, {-1234.5, -1235.0}, {1234.49, 1234.0}, {0.5, 1.0}}) {
        D().CUEQ1(dado);
        EXPECT_EQ(D().CUEQ1(), guardado) << dado;
    }
    // The length keeps two decimals, so 12.345f becomes 12.35f. A float comparison is needed
    // because the value is stored as float.
    D().ESLORAMAX(12.345f);
    EXPECT_FLOAT_EQ(D().ESLORAMAX(), 12.35f);
}

TEST_F(Registro732, FechaDeLaComprobacion) {
    // For "P", the date is the last day of the period in the given exercise, and the date argument
    // is ignored: 20120915 with 2011 and "1T" still gives 20110331. "T" returns the given date,
    // and "P" with "OA" gives "0".
    EXPECT_EQ(oxalde::strFecha("P", 0, 2012, "3T"), "20120930");
    EXPECT_EQ(oxalde::strFecha("P", 20120915, 2011, "1T"), "20110331");
    EXPECT_EQ(oxalde::strFecha("T", 20120915, 2012, "OA"), "20120915");
    EXPECT_EQ(oxalde::strFecha("P", 0, 2012, "OA"), "0");
}

// The library reads each slot of the validation buffer into the column it belongs to.
TEST_F(Registro732, BufferDeValidacionEnElOrdenDeLaBiblioteca) {
    Nueva("T", 20120915, 2012, "OA");
    Rellenar("V");
    vb::Variant b = oxalde::BufferValidacion732(D(), cDecResumen::Instancia());
    // UBound 41 means 42 slots, the count LeerCasillas walks from slot 0 with the
    // CasillasValidacion732 layout into a cT04 row.
    ASSERT_EQ(b.UBound(), 41);
    brunsel::cT04 fila;
    brunsel::LeerCasillas(b, 0, brunsel::CasillasValidacion732(), fila);
    EXPECT_EQ(fila.MODOP(), "T");
    EXPECT_EQ(fila.PrimeraLetra(), "1");
    EXPECT_EQ(fila.datT04_TRAPROV(), "KELMORIA");
    EXPECT_EQ(fila.datT04_TRAPAIS(), "PAIS");
    EXPECT_EQ(fila.datT04_CLASIF(), 1234);
    EXPECT_EQ(fila.datT04_NSERIE(), "S-1");
    EXPECT_EQ(fila.datT04_ANOFAB(), 1999);
    EXPECT_EQ(fila.datT04_BAEQ05(), D().BAEQ05());
    EXPECT_EQ(fila.datT04_TOTAL(), D().TOTAL());
    EXPECT_EQ(fila.datT04_CUOTA16(), D().CUOTA16());
    EXPECT_EQ(fila.datT04_CUEQ1(), D().CUEQ1());
    // Slot 24 is expected to hold CLASIF as a vb::Integer, not as text or a double.
    EXPECT_EQ(*b(24).Si<vb::Integer>(), 1234);

    cDecResumen::Instancia().DNI("");
    // An empty DNI in the header reaches slot 1 of the validation buffer and slot 3 of the
    // declaration buffer as empty text. Slot 9 of the declaration buffer carries TRANIF.
    EXPECT_EQ(oxalde::BufferValidacion732(D(), cDecResumen::Instancia())(1).CStr(), "");
    vb::Variant g = oxalde::BufferDeclaracion732(D(), cDecResumen::Instancia());
    EXPECT_EQ(g(3).CStr(), "");
    EXPECT_EQ(g(9).CStr(), "X1234567L");
    EXPECT_EQ(g.UBound(), 55);
}

// A new declaration of each kind goes through the library into its own columns and comes back
// the same, slot by slot; the key is the new highest one and the taxpayer's counter goes up.
TEST_F(Registro732, GuardarYCargarCadaTipo) {
    // Each pass opens a new declaration, so each save adds a new row. The quarterly one gets means
    // "" and no HECHO2, while the "T" one gets means "A" and HECHO2 set.
    for (auto [modop, fecha, ejercicio, periodo] :
         {std::tuple{"P", 20110630, 2011, "2T"}, std::tuple{"T", 20120915, 2012, "OA"}}) {
        Nueva(modop, fecha, static_cast<vb::Integer>(ejercicio), periodo);
        Rellenar(modop == std::string("P") ? "" : "A");
        D().HECHO2(modop == std::string("P") ? "" : "X");
        // Snapshot taken before saving, so the load afterwards must reproduce exactly what was in
        // memory.
        const vb::Variant antes = oxalde::BufferCarga732(D().Campos());

        const vb::Long clave = Guardar();
        EXPECT_EQ(std::to_string(clave), Texto("SELECT MAX(T02_CSDE) FROM T02_COMUNDECLA"));
        // The common row concatenates mode, date, period, letter and model. For the first pass
        // this gives "P201106302T" followed by "1732".
        EXPECT_EQ(Texto("SELECT T02_MODO || T02_FECHA || T02_PERIODO || T02_LETRADNI || T02_MODELO FROM T02_COMUNDECLA "
                        "WHERE T02_CSDE = " + std::to_string(clave)),
                  modop + std::to_string(fecha) + periodo + "1732");
        for (const Columna& c : kColumnas)
            EXPECT_EQ(Texto(std::string("SELECT ") + c.nombre + " FROM T04_732DECLA WHERE T04_CSDE = " +
                            std::to_string(clave)),
                      c.campo(D()))
                << modop << " " << c.nombre;

        // Resetting to a blank record before loading ensures every slot that matches afterwards
        // was filled by CargarDeclaracion and not left over from before.
        D().MODO("A");
        D().MODOP(modop);
        D().CargarDeclaracion(clave);
        const vb::Variant despues = oxalde::BufferCarga732(D().Campos());
        for (vb::Long i = 0; i < oxalde::kCasillasCarga732; ++i)
            EXPECT_TRUE(despues(i) == antes(i))
                << modop << " slot " << i << ": " << despues(i).CStr() << " / " << antes(i).CStr();
    }
    // Two saves for taxpayer 1 leave the counter at 2.
    EXPECT_EQ(Texto("SELECT CAST(T01_NUM732 AS INT) FROM T01_DECLARANTES WHERE T01_CSCO = 1"), "2");
}

TEST_F(Registro732, CargaSinRedondeoYSinTocarLoQueNoSeGuarda) {
    Rellenar("");
    const vb::Long clave = Guardar();
    // 10.5 would be rounded by the setter, so reading it back unchanged shows that loading
    // bypasses the setters' rounding.
    Sql("UPDATE T04_732DECLA SET T04_BASE16 = 10.5");
    D().MODO("C");
    D().PESTAÑA(3);
    D().CSDE(77);
    D().MARCAB("MB");
    D().TIPOB("TB");
    D().MARCAA("MA");
    D().TIPOA("TA");
    D().CargarDeclaracion(clave);
    EXPECT_EQ(D().BASE16(), 10.5);
    EXPECT_EQ(D().TRANIF(), "X1234567L");
    // MODO, MODOP, the boat and aircraft make and type, the tab and CSDE are not part of what a
    // load writes, so they keep the values set just before.
    EXPECT_EQ(D().MODO() + D().MODOP() + D().MARCAB() + D().TIPOB() + D().MARCAA() + D().TIPOA(), "CPMBTBMATA");
    EXPECT_EQ(D().PESTAÑA(), 3);
    EXPECT_EQ(D().CSDE(), 77);

    D().CargarDeclaracion(clave + 1);  // no such declaration: an empty one
    EXPECT_TRUE(D().TRANIF().isEmpty());
    EXPECT_EQ(D().TOTAL(), 0);
}

// A load that fails on one slot leaves the whole record as it was.
TEST_F(Registro732, CargaFallidaNoCambiaNada) {
    Rellenar("");
    const vb::Long clave = Guardar();
    // TRANIF alone would load correctly; the non-numeric PESOMAX makes the load fail partway, and
    // nothing may be written before that failure.
    Sql("UPDATE T04_732DECLA SET T04_TRANIF = 'NUEVO', T04_PESOMAX = 'mucho'");
    D().TRANIF("ANTERIOR");
    const vb::Variant antes = oxalde::BufferCarga732(D().Campos());
    EXPECT_NE(NumeroDeError([&] { D().CargarDeclaracion(clave); }), 0);
    EXPECT_TRUE(oxalde::BufferCarga732(D().Campos()) == antes);

    vb::Variant b = antes;
    b(30) = "ocho";  // ANOFAB
    oxalde::Campos732 campos;
    // Text in a numeric slot of the load buffer raises vb::errTipos from LeerBufferCarga732
    // itself.
    EXPECT_EQ(NumeroDeError([&] { oxalde::LeerBufferCarga732(b, campos); }), vb::errTipos);
}

// Saving a declaration that was deleted meanwhile writes nothing and answers no key.
TEST_F(Registro732, GuardarUnaDeclaracionBorradaNoDaClave) {
    Rellenar("");
    const vb::Long clave = Guardar();
    Sql("DELETE FROM T04_732DECLA; DELETE FROM T02_COMUNDECLA;");
    D().CSDE(clave);
    // With CSDE pointing at a key that no longer exists, the save neither recreates the row nor
    // changes CSDE.
    EXPECT_LT(Guardar(), 1);
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM T02_COMUNDECLA"), "0");
    EXPECT_EQ(D().CSDE(), clave);
}

// The library checks a quarterly declaration on its quarter's last day: typed quotas are checked
// against the rates only in the third quarter of 2012.
TEST_F(Registro732, ComprobacionEnElUltimoDiaDelTrimestre) {
    // Date 0 makes strFecha use the quarter's last day. A quota of 100 on a base of 10000 yields
    // code 31 in 2012's third quarter and 0 in the fourth.
    for (auto [periodo, codigo] : {std::pair{"3T", 31}, {"4T", 0}}) {
        Nueva("P", 0, 2012, periodo);
        D().SITTIB3("X");
        D().HECHO4("X");
        D().BASE16(10000);
        D().CUOTA16(100);
        D().TOTAL(100);
        EXPECT_EQ(Comprobar(), codigo) << periodo;
    }
    // Nueva empties the record, so the situation and event marks set in the loop are gone before
    // this check.
    Nueva("T", 20120915, 2012, "OA");
    EXPECT_EQ(Comprobar(), 9);  // no taxable event
}

}  // namespace
