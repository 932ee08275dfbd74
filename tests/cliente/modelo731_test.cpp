// The form-731 page on the recorder: the boxes' rules and positions against their tables, what
// each kind fills, the rate labels by date, the bank-account cells and one job per copy.
#include "cliente/impresion_prueba.h"
#include "form731/cDatos731.h"
#include "impresion/modelo731.h"
#include "impresion/primitivas.h"
#include "registro/cDecDatos.h"
#include "compartido/cDecResumen.h"

using namespace oxalde;

namespace {

// The two corners of a recorded call, copied out of Llamada so that expected layouts can be
// written as brace lists and compared by Igual in drawing order.
struct Rect {
    double x1, y1, x2, y2;
};

// Fixture for the form-731 page. Each test starts from the state SetUp leaves: a quarterly
// declaration, exercise 2012, third quarter, no summary date, a presentation date of 20121015 and
// a fixed declarant. The printing functions are called one section at a time, or as a whole copy,
// and then checked against the recorder's calls.
class Modelo731 : public prueba::Impresion {
protected:
    // A reference to the singleton record. Every setter in the tests writes the same object the
    // printing functions are checked against.
    cDatos731& datos = cDatos731::Instancia();

    void SetUp() override {
        // The base SetUp runs first, so the recorder exists before any state is set.
        Impresion::SetUp();
        datos.MODO("A");
        // With period 3T in 2012 and a date of 0, the liquidation labels come out as 21% and 10%,
        // as the rates test shows.
        Clase("P", 2012, "3T", 0);
        cImOf::Instancia().FECHAPRE(20121015);
        cDecDatos::Instancia().DNI("12345678Z");
        cDecDatos::Instancia().NOMBRE("KELMORIAKO DENDA S.L.");
    }

    // Sets the four values the liquidation rates depend on. The summary's kind, exercise and date
    // go to cDecResumen, and the period goes to cImOf, so a case has to set all four to be
    // independent of the one before.
    static void Clase(const char* modo, int ejercicio, const char* periodo, long fecha) {
        auto& r = cDecResumen::Instancia();
        r.MODOP(modo);
        r.Ejercicio(ejercicio);
        r.FECHA(fecha);
        cImOf::Instancia().PERIODO(periodo);
    }

    // A transport declaration with every box filled: a boat, its acquirer and its prices.
    void LlenarTransporte() {
        datos.MODOP("T");
        datos.TMEDIO("B");
        datos.FABRICB("ASTILLEROS KELMORIA");
        datos.ESLORAMAX(12.5f);
        datos.NCONSTRUC("C-77");
        datos.MARCAB("ITSAS");
        datos.TIPOB("VELERO");
        datos.MODELOB("V9");
        datos.ADQNIF("B12345678");
        datos.ADQPAIS("ORVANDIA");
        datos.ADQNOM("GARRAIOAK S.A.");
        // Amounts are in cents, so 10000000 prints as 100.000,00. Rates are whole percents.
        datos.PREADQ(10000000);
        datos.TIPOADQ(18);
        datos.IVASOP(1800000);
        datos.PREVEN(12000000);
        datos.TIPOVEN(18);
        datos.MAXDEV(1800000);
        datos.IVADEV1(1800000);
    }

    // Quarterly figures for three rates, in cents. BASE16 1000000 prints as 10.000,00, CUOTA16
    // 52000 as 520,00, and IVADEV2 55050 as the result 550,50. The printed rate labels do not come
    // from these fields.
    void LlenarTrimestre() {
        datos.MODOP("P");
        datos.BASE16(1000000);
        datos.CUOTA16(52000);
        datos.BASE7(200000);
        datos.CUOTA7(2800);
        datos.BASE4(50000);
        datos.CUOTA4(250);
        datos.IVADEV2(55050);
    }

    // The calls of a kind whose top lies in y0 .. y1, as rectangles, in order.
    std::vector<Rect> Entre(const QString& op, double y0, double y1) const {
        // Only the top edge is filtered, over a half-open range. A call whose top lies exactly at
        // y1 belongs to the next range, so adjacent frames can share a boundary without a call
        // being counted twice.
        std::vector<Rect> r;
        for (const Llamada& l : impresora->De(op))
            if (l.y1 >= y0 && l.y1 < y1) r.push_back({l.x1, l.y1, l.x2, l.y2});
        return r;
    }

    // The texts printed with their tops in y0 .. y1 whose font is `fuente`.
    QStringList Valores(double y0, double y1, const QString& fuente = "arial") const {
        // Empty texts are skipped. Filtering by font keeps only the calls in the given typeface;
        // in this file the values print in arial.
        QStringList r;
        for (const Llamada& l : impresora->De("Print"))
            if (l.y1 >= y0 && l.y1 < y1 && l.fuente == fuente && !l.texto.isEmpty()) r << l.texto;
        return r;
    }

    static void Igual(const std::vector<Rect>& hechos, const std::vector<Rect>& esperados, const char* que) {
        // The sizes are checked with ASSERT first, so the loop below never indexes past either
        // vector.
        ASSERT_EQ(hechos.size(), esperados.size()) << que;
        for (size_t i = 0; i < hechos.size(); ++i) {
            const Rect &h = hechos[i], &e = esperados[i];
            // The largest of the four coordinate differences must stay under 1e-9, so positions
            // match exactly up to floating rounding. The message carries the actual corners to
            // show where a call moved.
            const double desvio =
                std::max({std::abs(h.x1 - e.x1), std::abs(h.y1 - e.y1), std::abs(h.x2 - e.x2), std::abs(h.y2 - e.y2)});
            EXPECT_LT(desvio, 1e-9) << que << " #" << i << ": " << h.x1 << "," << h.y1 << " " << h.x2 << "," << h.y2;
        }
    }

    double Centro(const QString& texto) const {
        // The text's horizontal midpoint. A number in a cell from 42 to 47 is expected at (42 +
        // 47) / 2 = 44.5.
        const Llamada l = Texto(texto);
        return (l.x1 + l.x2) / 2;
    }
};

TEST_F(Modelo731, UnaPaginaPorCopiaConSusBandasYElSelloAlFinal) {
    LlenarTrimestre();
    // The scale mode is set before printing and checked afterwards, so the print must hand back
    // the caller's scale mode.
    Printer().ScaleMode(1);
    ImprimirModelo731("AD");
    // A snapshot of the first copy's record. The second copy's record is appended after it.
    const QString primera = impresora->Registro();
    ImprimirModelo731("IF");
    std::vector<QString> dibujos;
    int finales = 0;
    // Each copy must end in exactly one EndDoc and no KillDoc, so two copies give two finished
    // jobs.
    for (const Llamada& l : impresora->llamadas) {
        if (l.op == "Picture") dibujos.push_back(l.texto);
        finales += l.op == "EndDoc";
        EXPECT_NE(l.op, "KillDoc");
    }
    EXPECT_EQ(finales, 2);
    const std::vector<QString> pagina = {"Logo",        "Declarante", "Adquiriente", "tecnicos",
                                         "Liquidacion", "Liquidacion", "sujeto",     "Administracion"};
    // Two pages of eight pictures each. The first eight are the page's pictures in drawing order,
    // and the last is the second copy's stamp.
    ASSERT_EQ(dibujos.size(), 16u);
    EXPECT_EQ(std::vector<QString>(dibujos.begin(), dibujos.begin() + 8), pagina);
    EXPECT_EQ(dibujos.back(), "Informatica");
    // Both pages alike but for the stamp.
    const auto sinSello = [](const QString& registro) {
        QStringList lineas = registro.split('\n');
        lineas.removeIf([](const QString& l) { return l.startsWith("Picture 193.00 108.00"); });
        return lineas;
    };
    // The first record's length plus one skips the newline that separates the two copies in the
    // combined record.
    EXPECT_EQ(sinSello(impresora->Registro().mid(primera.size() + 1)), sinSello(primera));
    EXPECT_EQ(Printer().ScaleMode(), 1);
    // The form number and the period appear in the page's header.
    EXPECT_TRUE(impresora->Textos().contains("731") && impresora->Textos().contains("3T"));
}

TEST_F(Modelo731, ReglasYMarcosDelApartadoDeTransporte) {
    // Prints the section with its top at 57 and an outline width of 5. Only the outline carries
    // that width; every frame below 72 must use 3.
    ImprimirApartadoTransporte(57, 5);
    // Section: grey band, outline; then the boxes, each frame in width 3.
    Igual(Entre("Fill", 57, 58), {{0.1, 57, 190.5, 72}}, "title band");
    Igual(Entre("Box", 57, 58), {{0.1, 57, 190.5, 184}}, "section");
    EXPECT_EQ(impresora->De("Box").front().drawWidth, 5);
    Igual(Entre("Line", 72, 90), {{10, 72, 10, 90}, {10, 81, 72, 81}, {72, 72, 72, 90}}, "acquirer");
    const std::vector<Rect> reglasTransporte = {
        {10, 90, 10, 144},    {35, 90, 35, 144},    {35, 99, 190.5, 99},  {120, 99, 120, 108},  {10, 108, 190.5, 108},
        {150, 108, 150, 117}, {35, 117, 190.5, 117}, {120, 117, 120, 126}, {10, 126, 190.5, 126}, {150, 126, 150, 135},
        {35, 135, 190.5, 135}, {90, 135, 90, 144},   {120, 135, 120, 144},
    };
    // The range ends at 142 because the rules from 142 down belong to the price frame and are
    // checked separately.
    Igual(Entre("Line", 90, 142), reglasTransporte, "means of transport");
    // The prices: no outline of their own, seven value boxes each with its number cell.
    Igual(Entre("Box", 72, 142), {{0.1, 72, 190.5, 90}, {0.1, 90, 190.5, 145}}, "box outlines");
    // Each value box begins with a 5 mm number cell. Box 01 spans 42 to 86, and its cell is
    // divided off by the rule at 47.
    Igual(Entre("Box", 142, 184),
          {{42, 146, 86, 154}, {42, 158, 86, 166}, {101, 146, 113, 154}, {101, 158, 113, 166}, {141, 146, 185.5, 154},
           {141, 158, 185.5, 166}, {141, 170, 185.5, 178}},
          "price boxes");
    Igual(Entre("Line", 142, 184),
          {{10, 142, 10, 182}, {47, 146, 47, 154}, {47, 158, 47, 166}, {106, 146, 106, 154}, {106, 158, 106, 166},
           {146, 146, 146, 154}, {146, 158, 146, 166}, {146, 170, 146, 178}},
          "number cells");
    // The section outline at 57 is exempt because its top lies above 72; any other line or box
    // must be drawn at width 3.
    for (const Llamada& l : impresora->llamadas)
        EXPECT_TRUE((l.op != "Line" && l.op != "Box") || l.y1 < 72 || l.drawWidth == 3) << l.Describir().toStdString();
    // Band pictures stretched into the band column.
    Igual(Entre("Picture", 57, 184), {{0.5, 72.5, 9.5, 89.5}, {0.5, 90.5, 9.5, 142.5}, {0.5, 144, 9.5, 178}}, "bands");
    // Box numbers in their cells, labels Basque italic over Spanish upright.
    for (auto [numero, x] : {std::pair{"01", 44.5}, {"05", 103.5}, {"07", 143.5}}) EXPECT_NEAR(Centro(numero), x, 1e-9);
    EXPECT_TRUE(Texto("Gehienezko aireratze pisua (kg.tan)").cursiva &&
                Texto("Peso máximo despegue (en Kg.)").x1 == 152);
    EXPECT_TRUE(Texto("Jasandako B.E.Z.a").tamano == 7 &&
                Texto("I.V.A. a devolver.....................................").tamano == 8);
}

TEST_F(Modelo731, CadaClaseLlenaSoloLoSuyo) {
    struct Caso {
        const char* modo;
        bool transporte, liquidacion;
    };
    for (const Caso& c : {Caso{"P", false, true}, Caso{"T", true, false}}) {
        // Clearing the recorder makes each case inspect only its own print.
        impresora->llamadas.clear();
        LlenarTransporte();
        // Both kinds' values in the record: the page's kind alone decides what is printed.
        datos.BASE16(1000000);
        datos.IVADEV2(52000);
        datos.resul(55050);
        cDecResumen::Instancia().MODOP(c.modo);
        ImprimirModelo731("BO");
        // Transport values lie between 72 and 184 and liquidation values between 199 and 237. Each
        // range must be empty exactly when its kind is not the page's.
        EXPECT_EQ(Valores(72, 184).isEmpty(), !c.transporte) << c.modo;
        EXPECT_EQ(Valores(199, 237).isEmpty(), !c.liquidacion) << c.modo;
        // Frames, labels and box numbers whatever the kind; the result always.
        for (const char* t : {"01", "04", "07", "08", "14", "15", "Herria", "Aeronaves", "550,50"})
            EXPECT_TRUE(impresora->Textos().contains(t)) << c.modo << " " << t;
    }
}

TEST_F(Modelo731, ValoresDelTransportePorMedio) {
    struct Caso {
        const char* medio;
        std::function<void(cDatos731&)> llenar;
        std::vector<std::tuple<QString, double, double>> presentes;  // text, centre x, top y
        QStringList ausentes;
        // The empty means uses the range 0 to 0, which no top can fall in, so any Print at all
        // fails that case.
        double filaDesde, filaHasta;  // the rows the values stay in
    };
    const Caso casos[] = {
        {"V", [](cDatos731& d) { d.TIPOV("TURISMOA"); d.MODELOV("M1"); d.NBASTIDOR("VF123"); d.CLASIF(0); },
         {{" - ", 60, 96}, {"TURISMOA - ", 115, 96}, {"M1", 170, 96}, {"VF123", 77.5, 105}}, {"0"}, 90, 108},
        {"V", [](cDatos731& d) { d.CLASIF(1234); }, {{"1234", 155.25, 105}}, {}, 90, 108},
        {"B", [](cDatos731& d) { d.FABRICB("ASTILLEROS"); d.ESLORAMAX(0); d.NCONSTRUC("C-77"); d.MARCAB("   ");
                                   d.TIPOB("VELERO"); },
         {{"ASTILLEROS", 92.5, 114}, {"C-77", 77.5, 123}, {"VELERO - ", 154.25, 123}}, {"0,00", "    - "}, 108, 126},
        {"B", [](cDatos731& d) { d.ESLORAMAX(12.5f); d.MODELOB("V9"); }, {{"12,50", 170.25, 114}, {"V9", 179.75, 123}},
         {}, 108, 126},
        {"A", [](cDatos731& d) { d.FABRICA("HEGAZKINAK"); d.PESOMAX(0); d.ANOFAB(0); d.NSERIE("S1");
                                   d.MARCAA("AERO"); },
         {{"HEGAZKINAK", 92.5, 132}, {"S1", 62.5, 141}, {"AERO - ", 129.75, 141}}, {"0"}, 126, 144},
        {"A", [](cDatos731& d) { d.PESOMAX(1234567); d.ANOFAB(1999); },
         {{"1.234.567", 170.25, 132}, {"1999", 105, 141}}, {}, 126, 144},
        {"", [](cDatos731&) {}, {}, {" - "}, 0, 0},
    };
    // Each case prints only the transport rows from top 90. Zero numbers such as CLASIF,
    // ESLORAMAX, PESOMAX and ANOFAB must print nothing, and a blank make must not appear.
    for (const Caso& c : casos) {
        datos.MODO("A");
        datos.MODOP("T");
        datos.TMEDIO(c.medio);
        c.llenar(datos);
        impresora->llamadas.clear();
        ImprimirDatosTransporte731(90);
        // Values sit 6 mm below their 9 mm row's top: rows at 90 and 99 give tops 96 and 105, boat
        // rows give 114 and 123, and aircraft rows give 132 and 141.
        for (const auto& [texto, x, y] : c.presentes) {
            EXPECT_NEAR(Centro(texto), x, 1e-9) << c.medio << " " << texto.toStdString();
            EXPECT_EQ(Texto(texto).y1, y) << c.medio << " " << texto.toStdString();
        }
        for (const QString& t : c.ausentes)
            EXPECT_FALSE(impresora->Textos().contains(t)) << c.medio << " " << t.toStdString();
        // Every value of a means stays in its own two rows and is bold arial, so one means never
        // writes into another's rows.
        for (const Llamada& l : impresora->De("Print"))
            EXPECT_TRUE(l.y1 >= c.filaDesde && l.y1 < c.filaHasta && l.fuente == "arial" && l.negrita)
                << c.medio << " " << l.Describir().toStdString();
    }
}

TEST_F(Modelo731, AdquirenteYPrecios) {
    struct Caso {
        double preven;
        QStringList presentes, ausentes;
    };
    // No sale: boxes 04 and 05 stay empty whatever the rate; a negative one prints its price only.
    const Caso casos[] = {
        {12000000, {"1.000.000,00", "120.000,00", "18", "21"}, {}},
        {0, {"1.000.000,00"}, {"21", "0,00"}},
        {-50000, {"-500,00"}, {"21"}},
    };
    // Every case uses the same acquisition figures and changes only the sale price. Box 05's rate
    // 18 prints in each case, while the sale rate 21 needs a positive price.
    for (const Caso& c : casos) {
        datos.MODO("A");
        LlenarTransporte();
        datos.PREADQ(123456789);
        datos.TIPOVEN(21);
        datos.IVASOP(100000000);
        datos.PREVEN(c.preven);
        // A country made only of blanks must print nothing, while the NIF's leading blank is kept
        // in the printed text.
        datos.ADQPAIS("   ");
        datos.ADQNIF(" B1");
        impresora->llamadas.clear();
        // The acquirer's values are 6 mm below the top at 72, so " B1" has its top at 78. The
        // prices sit 3 mm below their boxes at 146, at 149.
        ImprimirDatosAdquirente(72);
        ImprimirDatosPrecios(142);
        for (const QString& t : c.presentes) EXPECT_TRUE(impresora->Textos().contains(t)) << t.toStdString();
        for (const QString& t : c.ausentes) EXPECT_FALSE(impresora->Textos().contains(t)) << t.toStdString();
        // 123456789 cents ending at x 82.5; the acquirer's blanks print nothing, a leading blank stays.
        const Llamada precio = Texto("1.234.567,89");
        // Right-aligned amounts end 3.5 mm inside their box: box 01 ends at 86, so 82.5. IVASOP
        // 100000000 ends at 185.5 - 3.5 = 182.
        EXPECT_NEAR(precio.x2, 82.5, 1e-9);
        EXPECT_TRUE(precio.y1 == 149 && precio.tamano == 9 && Texto(" B1").y1 == 78);
        EXPECT_NEAR(Texto("1.000.000,00").x2, 182, 1e-9);
        // The NIF is centred in the 10 to 72 column, at 41. The name is centred between 72 and
        // 190.5, at 131.25. Box 05's rate is centred between its cell rule at 106 and the box end
        // at 113, at 109.5.
        for (auto [texto, x] : {std::pair{"18", 109.5}, {" B1", 41.}, {"GARRAIOAK S.A.", 131.25}})
            EXPECT_NEAR(Centro(texto), x, 1e-9);
        EXPECT_FALSE(impresora->Textos().contains("   "));
    }
}

TEST_F(Modelo731, TasasDeLaLiquidacionPorTrimestreYFecha) {
    struct Caso {
        const char* modo;
        int ejercicio;
        const char* periodo;
        long fecha;
        const char *general, *reducido;
    };
    const Caso casos[] = {
        {"P", 2012, "4T", 0, "21%", "10%"}, {"P", 2012, "3T", 0, "21%", "10%"}, {"P", 2012, "2T", 0, "18%", "8%"},
        {"P", 2010, "2T", 0, "16%", "7%"},  {"P", 2010, "3T", 0, "18%", "8%"},  {"P", 2010, "4T", 0, "18%", "8%"},
        {"T", 2012, "OA", 20120831, "18%", "8%"}, {"T", 2012, "OA", 20120901, "21%", "10%"},
    };
    // Quarterly cases depend on the exercise and quarter: 2012 from 3T on and 2010 from 3T on
    // change the labels. The OA cases with kind T switch on the summary's date, where 20120831
    // gives 18% and 20120901 gives 21%.
    for (const Caso& c : casos) {
        Clase(c.modo, c.ejercicio, c.periodo, c.fecha);
        impresora->llamadas.clear();
        ImprimirMarcoRecargo(184, "Liquidacion", 5);
        QStringList columna;
        for (const Llamada& l : impresora->De("Print"))
            if (std::abs((l.x1 + l.x2) / 2 - 98) < 1e-9 && l.negrita) columna << l.texto;
        EXPECT_EQ(columna, QStringList({c.general, c.reducido, "4%"}))
            << c.periodo << " " << c.ejercicio << " " << c.fecha;
        // The rate rows are 8 mm apart, and each label sits 3.5 mm below its row's top: 203 gives
        // 206.5 and 219 gives 222.5.
        EXPECT_TRUE(Texto(c.general).y1 == 206.5 && Texto("4%").y1 == 222.5);
    }
    // The frame: band, outline, body rules, the table with its grey rate column, the sum line.
    Igual(Entre("Fill", 184, 237), {{0.1, 184, 190.5, 199}, {93, 203, 103, 227}}, "grey");
    Igual(Entre("Box", 184, 237),
          {{0.1, 184, 190.5, 237}, {40, 203, 141, 227}, {112, 229, 116, 233.5}, {121, 229, 125, 233.5},
           {130, 229, 134, 233.5}, {141, 227, 185.5, 235}},
          "boxes");
    Igual(Entre("Line", 184, 237),
          {{10, 199, 190.5, 199}, {10, 199, 10, 237}, {40, 211, 141, 211}, {40, 219, 141, 219}, {45, 203, 45, 227},
           {93, 203, 93, 227}, {103, 203, 103, 227}, {108, 203, 108, 227}, {146, 227, 146, 235}},
          "rules");
    // Box numbers are centred in their cells: 08 between 40 and 45, 13 between 103 and 108, 14
    // between 141 and 146.
    for (auto [numero, x] : {std::pair{"08", 42.5}, {"13", 105.5}, {"14", 143.5}}) EXPECT_NEAR(Centro(numero), x, 1e-9);
    EXPECT_EQ(Texto("14").y1, 230.5);
}

TEST_F(Modelo731, ImportesDeLaLiquidacionYSoloElCuatroPorCiento) {
    struct Caso {
        std::function<void(cDatos731&)> llenar;
        std::vector<std::tuple<QString, double, double>> importes;  // text, right edge, top
    };
    // Bases end at 85, quotas at 137 and the result at 182. The rows' tops are 206, 214 and 222,
    // each 3 mm below its row, and the result's top is 230.
    const Caso casos[] = {
        {[](cDatos731&) {},
         {{"10.000,00", 85, 206}, {"2.000,00", 85, 214}, {"500,00", 85, 222}, {"520,00", 137, 206}, {"28,00", 137, 214},
          {"2,50", 137, 222}, {"550,50", 182, 230}}},
        {[](cDatos731& d) {
             // Zero bases and quotas print nothing. Only the 4% row and a result of 250 cents,
             // "2,50", remain.
             d.BASE16(0);
             d.CUOTA16(0);
             d.BASE7(0);
             d.CUOTA7(0);
             d.IVADEV2(250);
         },
         {{"500,00", 85, 222}, {"2,50", 137, 222}, {"2,50", 182, 230}}},
    };
    for (const Caso& c : casos) {
        LlenarTrimestre();
        c.llenar(datos);
        impresora->llamadas.clear();
        ImprimirDatosRecargo(184);
        const auto impresos = impresora->De("Print");
        // The exact count proves that zero amounts produce no Print call and that the frame itself
        // prints no texts here. The order is bases, then quotas, then the result.
        ASSERT_EQ(impresos.size(), c.importes.size());
        for (size_t i = 0; i < impresos.size(); ++i) {
            const auto& [texto, x, y] = c.importes[i];
            EXPECT_EQ(impresos[i].texto, texto);
            EXPECT_NEAR(impresos[i].x2, x, 1e-9) << texto.toStdString();
            EXPECT_TRUE(impresos[i].y1 == y && impresos[i].fuente == "arial") << texto.toStdString();
        }
    }
}

TEST_F(Modelo731, FirmaConLaFechaEnAmbasLenguasYLaDisposicionComoEstaba) {
    cImOf::Instancia().FECHAPRE(20120315);
    // The date line is the same text in both settings: the Basque form first, then the
    // day/month/year form.
    for (const char* idioma : {"C", "E"}) {
        cFecha::Instancia().fecidioma(idioma);
        impresora->llamadas.clear();
        ImprimirMarcoFirma731(238, "sujeto", 5);
        const QString linea = "Data / Fecha:    2012/03/15ean /// 15/03/2012";
        EXPECT_NEAR(Centro(linea), 46, 1e-9);
        // The line's top is 6 mm below the frame's top at 238.
        EXPECT_TRUE(Texto(linea).y1 == 244 && Texto(linea).cursiva) << idioma;
        EXPECT_TRUE(Texto("Sinadura eta Zigilua /").cursiva && !Texto("Firma y Sello").cursiva);
        // Printing the signature must leave the date-language setting as it found it.
        EXPECT_EQ(cFecha::Instancia().fecidioma(), idioma);
    }
    Igual(Entre("Box", 238, 268), {{0.1, 238, 77, 268}}, "outline");
    Igual(Entre("Picture", 238, 268), {{0.5, 238.5, 9.5, 266.5}}, "band");
    ASSERT_EQ(impresora->De("Line").size(), 1u);
    EXPECT_EQ(impresora->De("Line")[0].drawWidth, 3);
}

TEST_F(Modelo731, CeldasDelIbanYResultado) {
    struct Caso {
        QString cc;
        double resul;
        QString importe;  // empty: nothing printed
    };
    const Caso casos[] = {
        {"KE2012345678901234567890", 123456789, "1.234.567,89"},
        {"KE20123456789012345678901234", -5000, "-50,00"},  // beyond the 24th cell: not printed
        {"KE20", 0, ""},
        {"", 0, ""},
    };
    for (const Caso& c : casos) {
        // Each case sets the account and the result and prints the frame and then the values, both
        // with top 238.
        datos.CC(c.cc);
        datos.resul(c.resul);
        impresora->llamadas.clear();
        ImprimirMarcoResultado(238, 5);
        ImprimirDatosResultado(238);
        std::vector<std::pair<QString, double>> celdas;
        // Only 10-point Times New Roman prints are account cells, so box numbers and the amount
        // are not counted.
        for (const Llamada& l : impresora->De("Print"))
            if (l.tamano == 10 && l.fuente == "times new roman") {
                celdas.push_back({l.texto, l.x1});
                EXPECT_TRUE(l.y1 > 263 && l.y1 < 265) << l.Describir().toStdString();
            }
        // At most 24 cells print. The 28-character account loses its last four characters, and an
        // empty account prints no cell.
        const int n = std::min<int>(c.cc.size(), 24);
        ASSERT_EQ(int(celdas.size()), n) << c.cc.toStdString();
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(celdas[k - 1].first, c.cc.mid(k - 1, 1));
            // The first four cells are 4 mm apart from 82, and the rest 4.5 mm apart from 99: cell
            // 4 at 94, cell 5 at 99, cell 6 at 103.5, cell 24 at 184.5.
            EXPECT_EQ(celdas[k - 1].second, k <= 4 ? 82 + 4 * (k - 1) : 99 + 4.5 * (k - 5)) << k;
        }
        EXPECT_TRUE(impresora->Textos().contains("15"));
        // A zero result prints nothing in arial anywhere in the frame; the account cells are in
        // another font. Any other result ends at 182 with its top at 246.
        EXPECT_TRUE(c.importe.isEmpty() ? Valores(238, 268).isEmpty()
                                        : std::abs(Texto(c.importe).x2 - 182) < 1e-9 && Texto(c.importe).y1 == 246)
            << c.importe.toStdString();
    }
    // The cells: two outlines, four full-height group dividers, three half-height ones per group.
    Igual(Entre("Box", 261, 262), {{81, 261, 188, 267}, {98, 261, 188, 267}}, "account outlines");
    std::vector<Rect> divisiones;
    // Group dividers every 18 mm, that is four cells of 4.5 mm, run the full height from 261 to
    // 267.
    for (double x : {116, 134, 152, 170}) divisiones.push_back({x, 261, x, 267});
    for (double x : {85.5, 89.0, 93.5}) divisiones.push_back({x, 264, x, 267});
    // Each of the five 4.5 mm groups from 98 gets three half-height dividers from 264 to 267.
    for (double g : {98, 116, 134, 152, 170})
        for (double d : {4.5, 9.0, 13.5}) divisiones.push_back({g + d, 264, g + d, 267});
    Igual(Entre("Line", 260, 268), divisiones, "cell dividers");
    Igual(Entre("Fill", 238, 268), {{79.2, 238.5, 190.4, 242.5}, {146, 244, 185.5, 252}}, "grey");
    Igual(Entre("Box", 238, 260), {{79, 238, 190.5, 268}, {141, 244, 185.5, 252}}, "frame and box 15");
    // The first box drawn is the outline at width 5; the first rule is at width 3.
    EXPECT_TRUE(impresora->De("Box").front().drawWidth == 5 && impresora->De("Line").front().drawWidth == 3);
    // The account label centred on x 98: Basque italic, then the Spanish.
    const Llamada iban = Texto("IBAN Kodea");
    EXPECT_TRUE(iban.cursiva);
    // The Basque and Spanish parts of the label, taken together, are centred on 98 within half a
    // millimetre.
    EXPECT_NEAR(iban.x1 + (Texto(" / Código IBAN").x2 - iban.x1) / 2, 98, 0.5);
}

TEST_F(Modelo731, UnFalloDescartaLaCopiaYLaSiguienteSaleEntera) {
    LlenarTrimestre();
    cFecha::Instancia().fecidioma("E");
    ImprimirModelo731("IF");
    const QString limpia = impresora->Registro();
    impresora->llamadas.clear();
    // The error is raised when the date line is drawn, after most of the page has reached the job.
    impresora->alDibujar = [](const Llamada& l) {
        if (l.texto.startsWith("Data / Fecha")) throw vb::Error(482, "Printer", "out of paper");
    };
    Printer().ScaleMode(1);
    // The failed copy must end in KillDoc and give back the scale mode and the date language it
    // found.
    EXPECT_THROW(ImprimirModelo731("AD"), vb::Error);
    EXPECT_EQ(impresora->llamadas.back().op, "KillDoc");
    EXPECT_TRUE(Printer().ScaleMode() == 1 && cFecha::Instancia().fecidioma() == "E");
    impresora->llamadas.clear();
    impresora->alDibujar = nullptr;
    ImprimirModelo731("IF");
    // The next copy's record must equal the reference copy's exactly, so nothing from the failed
    // job carries over.
    EXPECT_EQ(impresora->Registro(), limpia);
}

}  // namespace
