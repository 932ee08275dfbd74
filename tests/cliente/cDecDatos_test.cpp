/*
 * Tests the singleton taxpayer record cDecDatos against the fixture's database. Fields are set
 * through its accessors and packed into the positional buffers that GuardarDeclarante and
 * ValidarDatosDeclarante take. They are then read back as a name-to-text map, so a whole record
 * can be compared at once. Each test first brings the shared record to a known state with
 * MODO("A"), directly or through Nuevo, before it saves, loads or deletes.
 */
#include <map>
#include <string>
#include <vector>

#include "prueba.h"
#include "registro/cDecDatos.h"

using namespace oxalde;

namespace {

class DecDatos : public prueba::Principal {
protected:
    // The record is one shared instance, so whatever one step leaves in it is what the next step
    // reads.
    cDecDatos& d = cDecDatos::Instancia();

    // Bounds run from 0 to size-1 in the order given; three values give an array 0..2.
    static vb::Variant Buffer(const std::vector<vb::Variant>& v) {
        vb::Variant b = vb::Variant::Array1(0, vb::Long(v.size()) - 1);
        for (size_t i = 0; i < v.size(); ++i) b(vb::Long(i)) = v[i];
        return b;
    }
    // Text goes into a buffer as std::string, not as QString.
    static vb::Variant T(const QString& s) { return s.toStdString(); }

    // The buffers as the entry window fills them from the record.
    vb::Integer Guardar() {
        // Seventeen positions: the key first and the two NUM73x counters last, with numbers passed
        // as numbers and every other field as text.
        vb::Variant b = Buffer({d.CSCO(), T(d.DNI()), T(d.NOMBRE()), T(d.VIA()), T(d.DOMICILIO()), d.NUMERO(),
                                T(d.LETRA()), T(d.ESCALERA()), T(d.PISO()), T(d.MANO()), T(d.CODPROV()),
                                T(d.CODPOS()), T(d.CODMUN()), T(d.NOMMUN()), T(d.TELEFONO()), d.NUM731(), d.NUM732()});
        // Answers 0 when saved, 1 when a new record repeats a stored DNI, and 2 when an edit takes
        // another taxpayer's DNI.
        return d.GuardarDeclarante(b);
    }
    vb::Integer Validar() {
        vb::Variant b = Buffer({T(d.DNI()), T(d.NOMBRE()), T(d.DOMICILIO()), T(d.CODPROV()), T(d.CODPOS()),
                                T(d.CODMUN()), T(d.NOMMUN()), T(d.TELEFONO())});
        return d.ValidarDatosDeclarante(b);
    }

    // A new taxpayer of another province that passes the checks.
    void Nuevo(const QString& dni, const QString& provincia = "01", const QString& postal = "01001") {
        // Mode A comes first because it resets the record, so fields left by an earlier step do
        // not leak in.
        d.MODO("A");
        d.DNI(dni);
        d.NOMBRE("CONTRIBUYENTE");
        d.DOMICILIO("MAYOR");
        d.CODPROV(provincia);
        d.CODPOS(postal);
        d.NOMMUN("VILLA");
        d.TELEFONO("943123456");
        // CODMUN is never set here, which is why a reload reads it as "0".
        d.NUMERO(12);
    }

    // The record's fields by name, as text.
    using Campos = std::map<std::string, std::string>;
    Campos Leidos() const {
        // QString::number writes 12.0 as "12", so whole numbers compare as plain digits.
        const auto n = [](double x) { return QString::number(x); };
        const std::pair<const char*, QString> campos[] = {
            {"modo", d.MODO()},        {"csco", n(d.CSCO())},      {"dni", d.DNI()},
            {"nombre", d.NOMBRE()},    {"via", d.VIA()},           {"domicilio", d.DOMICILIO()},
            {"numero", n(d.NUMERO())}, {"letra", d.LETRA()},       {"escalera", d.ESCALERA()},
            {"piso", d.PISO()},        {"mano", d.MANO()},         {"codprov", d.CODPROV()},
            {"nomprov", d.NOMPROV()},  {"codpos", d.CODPOS()},     {"codmun", d.CODMUN()},
            {"nommun", d.NOMMUN()},    {"telefono", d.TELEFONO()}, {"num731", n(d.NUM731())},
            {"num732", n(d.NUM732())}};
        Campos r;
        for (const auto& [nombre, valor] : campos) r[nombre] = valor.toStdString();
        return r;
    }
    // What Leidos answers for a record of `dados`, its other fields empty (numbers 0).
    Campos Con(const Campos& dados) const {
        // Leidos serves only for its keys, so Con always answers the same field names.
        Campos r = Leidos();
        for (auto& [nombre, valor] : r) {
            // csco, numero, num731 and num732 default to "0", and every other field defaults to
            // empty.
            const bool numero = nombre == "csco" || nombre == "numero" || nombre.starts_with("num7");
            valor = dados.contains(nombre) ? dados.at(nombre) : numero ? "0" : "";
        }
        return r;
    }
};

TEST_F(DecDatos, NuevoEmpiezaEnLaProvinciaPropiaYSoloConAMayuscula) {
    // The reset must give the same record under both language offsets.
    for (int desplazamiento : {0, kDesplEuskera}) {
        DesplIdioma = desplazamiento;
        d.MODO("A");
        // A fresh record holds street type CL and province 20 with its name; everything else is
        // empty.
        const Campos nuevo = Con({{"modo", "A"}, {"via", "CL"}, {"codprov", "20"}, {"nomprov", "KELMORIA"}});
        EXPECT_EQ(Leidos(), nuevo);
        d.CSCO(5);
        d.DNI("X");
        d.NUMERO(3);
        d.NUM731(2);
        // A lowercase "a" is not mode A: like "C", it leaves the fields in place.
        d.MODO("a");
        d.MODO("C");
        EXPECT_EQ(Leidos(), Con({{"modo", "C"},
                                 {"csco", "5"},
                                 {"dni", "X"},
                                 {"via", "CL"},
                                 {"numero", "3"},
                                 {"codprov", "20"},
                                 {"nomprov", "KELMORIA"},
                                 {"num731", "2"}}));
        // Going back to A wipes the values set while in mode C.
        d.MODO("A");
        EXPECT_EQ(Leidos(), nuevo);
    }
}

TEST_F(DecDatos, GuardarDaCeroUnoODosYUnRechazoLlegaComoError) {
    Nuevo("00000001R");
    EXPECT_EQ(Guardar(), 0);
    EXPECT_EQ(Guardar(), 1);  // the same DNI again
    const vb::Long primero = d.ObtenerCodigoDeclarante("00000001R");
    Nuevo("00000002W");
    EXPECT_EQ(Guardar(), 0);
    d.CSCO(d.ObtenerCodigoDeclarante("00000002W"));
    // Saving under its own key with its own DNI is not a clash.
    EXPECT_EQ(Guardar(), 0);  // its own DNI, unchanged
    d.DNI("00000001R");
    EXPECT_EQ(Guardar(), 2);  // another taxpayer's DNI
    // Keys are positive and the later key is larger; an empty or unknown DNI gives 0.
    EXPECT_EQ(std::vector<vb::Long>({primero > 0, d.CSCO() > primero, d.ObtenerCodigoDeclarante(""),
                                     d.ObtenerCodigoDeclarante("00000003A")}),
              std::vector<vb::Long>({1, 1, 0, 0}));
    // What the library could not store is never "saved": a key without row, no DNI.
    d.CSCO(999);
    d.DNI("00000003A");
    EXPECT_THROW(Guardar(), vb::Error);
    Nuevo("");
    EXPECT_THROW(Guardar(), vb::Error);
    // Only two rows exist: the saves that answered 1 or 2, and the ones that threw, added none.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM T01_DECLARANTES").CLng(), 2);
}

TEST_F(DecDatos, LaCargaDevuelveLosCodigosConSusCerosYElNombreDeLaProvincia) {
    for (auto [provincia, postal, idioma, nombre] :
         {std::tuple{"01", "01001", 0, "PROVINCIA ABRELDA"}, {"01", "01001", kDesplEuskera, "ABRELDA PROBINTZIA"},
          {"09", "09350", 0, "PROVINCIA ILDAVERA"}, {"12", "12001", 0, "PROVINCIA MIRSALDA"}}) {
        DesplIdioma = idioma;
        // Emptying the table keeps the DNI new on every pass, so the save answers 0.
        Sql("DELETE FROM T01_DECLARANTES");
        Nuevo("00000001R", provincia, postal);
        ASSERT_EQ(Guardar(), 0);
        d.MODO("C");
        // A load leaves the key as it was, so it stays 77.
        d.CSCO(77);  // a load never changes the key
        d.CargarDeclarante(d.ObtenerCodigoDeclarante("00000001R"));
        // codprov keeps its leading zero ("01", "09"), and the unset municipality code comes back
        // as "0".
        EXPECT_EQ(Leidos(), Con({{"modo", "C"},
                                 {"csco", "77"},
                                 {"dni", "00000001R"},
                                 {"nombre", "CONTRIBUYENTE"},
                                 {"via", "CL"},
                                 {"domicilio", "MAYOR"},
                                 {"numero", "12"},
                                 {"codprov", provincia},
                                 {"nomprov", nombre},
                                 {"codpos", postal},
                                 {"codmun", "0"},
                                 {"nommun", "VILLA"},
                                 {"telefono", "943123456"}}));
        EXPECT_EQ(Validar(), 0) << postal;  // accepted again untouched
    }
    // Province 77 has no name to look up, so NOMPROV must come back empty.
    Sql("UPDATE T01_DECLARANTES SET T01_CODPROV = 77");  // no such province: no name
    d.CargarDeclarante(d.ObtenerCodigoDeclarante("00000001R"));
    EXPECT_EQ(d.CODPROV(), "77");
    EXPECT_EQ(d.NOMPROV(), "");
}

TEST_F(DecDatos, BorrarSeLlevaSusDeclaracionesYLaImportacionDaCadaRegla) {
    Nuevo("00000001R");
    ASSERT_EQ(Guardar(), 0);
    const std::string c = std::to_string(d.ObtenerCodigoDeclarante("00000001R"));
    // One header of form 731 and a detail row tied to the newest header give the delete something
    // to carry off.
    Sql("INSERT INTO T02_COMUNDECLA (T02_CSCO, T02_MODELO, T02_MODO) VALUES (" + c + ", '731', 'P')");
    Sql("INSERT INTO T03_731DECLA (T03_CSDE) SELECT MAX(T02_CSDE) FROM T02_COMUNDECLA");
    Declarantes(1);
    d.CSCO(std::stoi(c));
    d.BorrarDeclarante();
    EXPECT_EQ(d.DNI(), "00000001R");  // the record keeps its fields
    // The three counts are joined as text, so "100" means one taxpayer, no headers and no details.
    EXPECT_EQ(Valor("SELECT (SELECT COUNT(*) FROM T01_DECLARANTES) || (SELECT COUNT(*) FROM T02_COMUNDECLA) || "
                    "(SELECT COUNT(*) FROM T03_731DECLA)")
                  .CStr(),
              "100");
    // An empty exchange line fails several rules, and each comes back.
    vb::Variant linea = Buffer(std::vector<vb::Variant>(12, ""));
    // The refused rules come back along the second dimension, whose upper bound must reach at
    // least 2.
    const vb::Variant errores = d.ValidarDatosImportar(linea);
    ASSERT_EQ(errores.Dimensiones(), 2);
    EXPECT_GE(errores.UBound(2), 2);
}

}  // namespace
