/*
 * Draws the header both printed forms share, on the printer in millimetres: the outer box, the
 * letterhead in its left cell, the form's bilingual title, the year and period captions and the
 * form number in large type. It also builds the presentation-date line. ImprimirCabecera fixes the
 * scale and frame width, draws the frame, calls ImprimirMembrete, then draws the inner lines at
 * width 3 and picks a title table by form number. The department name under the logo comes from an
 * outside component, asked once per language. The date texts are built from cImOf's FECHAPRE.
 */
#include "impresion/cabecera.h"

#include "com/com.h"
#include "GarobelLib/cMiscelaneos.h"
#include "impresion/Impresora.h"
#include "compartido/cImOf.h"
#include "impresion/primitivas.h"
#include "compartido/cFecha.h"
#include "compartido/claves_declaracion.h"
#include "compartido/emblema.h"

namespace oxalde {
namespace {

const QString kArial = QStringLiteral("arial");

// Entries with the same y make one printed line in two styles, e.g. the italic Basque half at x 57
// and the upright Spanish half at x 109, both at y 2.49.
struct LineaTitulo {
    double y;
    double tamano;
    bool negrita;
    bool cursiva;
    double x;  // where the line starts; 0: centred from x 50.4 in `ancho`
    double ancho;
    const char* texto;
};

// The first four entries are printed from a fixed x; the last three, with x 0, are centred over
// 118.8 mm starting at x 50.4.
const LineaTitulo kTitulo731[] = {
    {2.49, 8, false, true, 57, 0, "BALIO ERANTSIAREN GAINEKO ZERGA /"},
    {2.49, 8, false, false, 109, 0, "IMPUESTO SOBRE EL VALOR AÑADIDO"},
    {7.49, 10, false, true, 74, 0, "ITZULKETA ESKAERA /"},
    {7.49, 10, false, false, 112, 0, "SOLICITUD DE DEVOLUCION"},
    {10.41, 8, true, true, 0, 118.8, "Baliokidetasun errekarguaren erregimen berezia, BEZaren Erreglamentuko "},
    {13.41, 8, true, true, 0, 118.8, "30. bis artikulua eta noizbehinkako subjektu pasiboak"},
    {16.41, 8, true, false, 0, 118.8,
     "Régimen especial recargo equivalencia, art. 30 bis RIVA y sujetos pasivos ocasionales"},
};

const LineaTitulo kTitulo732[] = {
    {2.49, 11, false, true, 0, 116.8, "BALIO ERANTSIAREN GAINEKO ZERGA"},
    {7.49, 11, false, false, 0, 116.8, "IMPUESTO SOBRE EL VALOR AÑADIDO"},
    {12.41, 9, true, true, 0, 118.8, "Aldizkakoa ez den Aitorpen-likidazioa"},
    {16.41, 9, true, false, 0, 118.8, "Declaración liquidación no periódica"},
};

// The array is taken by reference so N is deduced and the loop covers every entry; the font is set
// for each line because each line has its own size, weight and slant.
template <size_t N>
void ImprimirTitulo(const LineaTitulo (&lineas)[N]) {
    for (const LineaTitulo& l : lineas) {
        PonerFuente(kTimes, l.tamano, l.negrita, l.cursiva);
        const QString texto = QString::fromUtf8(l.texto);
        // Any x that is not above 0 centres the line, so a negative x centres it as well.
        if (l.x > 0) {
            ImprimirTexto(l.x, l.y, texto);
        } else {
            ImprimirCentrado(50.4, l.y, l.ancho, texto);
        }
    }
}

// The tax department's name as the outside component gives it in one language.
QString Departamento(GarobelLib::cMiscelaneos& componente, vb::Integer idioma) {
    // Idioma changes the component's state, so it is set before each read; ImprimirMembrete reuses
    // one component for both languages.
    componente.Idioma(idioma);
    return QString::fromStdString(componente.ErarioTributos());
}

}  // namespace

void ImprimirMembrete(double y) {
    Impresora& p = Printer();
    // Only the height is given; the width is left as std::nullopt.
    p.PaintPicture(QStringLiteral("Logo"), 2, y + 0.2, std::nullopt, kAltoEmblemaMm);
    PonerFuente(kArial, 6, true, false);
    p.FontUnderline(false);
    p.ForeColor(0);
    ImprimirTexto(21, y + 5.12, QStringLiteral("Kelmoriako Veru Aldundia"));
    ImprimirTexto(20, y + 8.12, QStringLiteral("Diputación Veral de Kelmoria"));

    // The slant is whatever the printer already has, since it passes p.FontItalic() back.
    PonerFuente(kTimes, 7, false, p.FontItalic());
    {
        // The component exists only in this block; its two department lines, for languages 1000
        // and 0, print 3.5 mm apart.
        auto componente = com::CreateObject<GarobelLib::cMiscelaneos>("GarobelLib.cMiscelaneos");
        ImprimirCentrado(0.1, y + 17.41, 50.3, Departamento(*componente, 1000));
        ImprimirCentrado(0.1, y + 20.91, 50.3, Departamento(*componente, 0));
    }

    // The font is set back after the department lines, before the last line.
    PonerFuente(kArial, 6, true, false);
    p.FontUnderline(false);
    p.ForeColor(0);
    ImprimirCentrado(0.1, y + 24.41, 50.3, QString::fromLatin1(kDireccionWeb));
}

// The scale mode is set first because every coordinate below is in millimetres; lines end at abajo
// + 0.1 because the frame starts at 0.1.
void ImprimirCabecera(double abajo, double yMembrete, int ancho, const QString& modelo) {
    Impresora& p = Printer();
    p.ScaleMode(kModoMilimetros);
    p.DrawWidth(ancho);
    DibujarRecuadro(0.1, 0.1, 190.5, abajo + 0.1);
    ImprimirMembrete(yMembrete);
    p.DrawWidth(3);
    DibujarLinea(50.4, 0.1, 50.4, abajo + 0.1);

    p.ForeColor(0);
    // Only the exact text of kModelo731 gets the first title; every other value prints the 732
    // title.
    if (modelo == kModelo731) {
        ImprimirTitulo(kTitulo731);
    } else {
        ImprimirTitulo(kTitulo732);
    }

    // The line at y 22 closes the title area; the line at 109.4 splits the year cell from the
    // period cell, and the one at 167.24 bounds the form-number cell.
    DibujarLinea(50.4, 22, 167.24, 22);
    DibujarLinea(109.4, 22, 109.4, abajo + 0.1);
    DibujarLinea(167.24, 0.1, 167.24, abajo + 0.1);

    PonerFuente(kTimes, 7, false, true);
    ImprimirTexto(52.4, 23.3, QStringLiteral("Ekitaldia:"));
    p.FontItalic(false);
    ImprimirTexto(52.4, 25.88, QStringLiteral("Ejercicio:"));
    p.FontItalic(true);
    ImprimirTexto(111.4, 23.3, QStringLiteral("Epealdia:"));
    p.FontItalic(false);
    ImprimirTexto(111.4, 25.88, QStringLiteral("Período:"));

    p.FontBold(false);
    // The number prints at 36 points, centred over the right cell from 167.24 across 23.3 mm.
    p.FontSize(36);
    ImprimirCentrado(167.24, 10, 23.3, modelo);
}

// Example: a date text ending in "15" gets "ean", one ending in "31" gets "n", and one ending in
// "12" gets "an".
QString FechaPresentacionEuskera() {
    const QString texto = cFecha(kEuskera).LongToString(cImOf::Instancia().FECHAPRE());
    const QString dia = texto.right(2);
    static const QStringList kEan = {"01", "05", "10", "15", "21", "25", "30"};
    static const QStringList kN = {"11", "31"};
    const char* sufijo = kEan.contains(dia) ? "ean" : kN.contains(dia) ? "n" : "an";
    return texto + QLatin1String(sufijo);
}

// The form is bilingual: the date prints in both layouts whatever the run's language.
QString LineaFechaPresentacion(const QString& prefijo) {
    const QString castellano = cFecha(kCastellano).LongToString(cImOf::Instancia().FECHAPRE());
    return prefijo + FechaPresentacionEuskera() + QStringLiteral(" /// ") + castellano;
}

}  // namespace oxalde
