#include "controles/insercion.h"

#include <QEvent>
#include <QLineEdit>
#include <QStringView>
#include <utility>

#include "controles/vigia_insercion.h"

namespace oxalde {

namespace {

constexpr int kSinLimite = 32767;  // a box's length when none is set

// A change of the box's text: `largo` characters from `inicio` replaced by `insertado`.
struct Cambio {
    qsizetype inicio = 0;
    qsizetype largo = 0;
    QString insertado;
};

// The user's insertion of `n` characters: the box has just put them in place of what it replaced,
// and its cursor follows them. Nothing when the texts say otherwise.
std::optional<Cambio> Insercion(const QString& antes, const QString& texto, int posicion, qsizetype n) {
    const qsizetype inicio = posicion - n;
    const qsizetype largo = antes.size() + n - texto.size();
    if (inicio < 0 || largo < 0 || inicio + largo > antes.size()) return std::nullopt;
    const QStringView a(antes);
    const QStringView t(texto);
    if (t.left(inicio) != a.left(inicio) || t.mid(posicion) != a.mid(inicio + largo)) return std::nullopt;
    return Cambio{inicio, largo, texto.mid(inicio, n)};
}

// A change made by code, which says nothing of what it replaced: the text between what stayed
// before and after it.
Cambio Diferencia(const QString& antes, const QString& texto) {
    qsizetype prefijo = 0;
    const qsizetype comun = std::min(antes.size(), texto.size());
    while (prefijo < comun && antes[prefijo] == texto[prefijo]) ++prefijo;
    qsizetype sufijo = 0;
    while (sufijo < comun - prefijo && antes[antes.size() - 1 - sufijo] == texto[texto.size() - 1 - sufijo]) ++sufijo;
    return {prefijo, antes.size() - prefijo - sufijo, texto.mid(prefijo, texto.size() - prefijo - sufijo)};
}

}  // namespace

ValidadorInsercion::ValidadorInsercion(QLineEdit* caja, Regla regla)
    : QValidator(caja),
      caja_(caja),
      vigia_(new VigiaInsercion(caja, [this] { InsertarFiltrado(); })),
      regla_(std::move(regla)),
      anterior_(caja->text()),
      limite_(kSinLimite) {
    caja->setValidator(this);
    // After the watcher's, so that it runs first: the limit is taken over before an insertion.
    caja->installEventFilter(this);
    connect(caja, &QLineEdit::textChanged, this, [this](const QString& t) { anterior_ = t; });
}

int ValidadorInsercion::Limite() {
    // A length set on the box since the last look becomes ours.
    if (caja_->maxLength() != kSinLimite) {
        limite_ = caja_->maxLength();
        const int cursor = caja_->cursorPosition();
        const int inicio = caja_->selectionStart();
        const int largo = int(caja_->selectedText().size());
        caja_->setMaxLength(kSinLimite);
        if (inicio >= 0) caja_->setSelection(inicio, largo);
        else caja_->setCursorPosition(cursor);
    }
    return limite_;
}

bool ValidadorInsercion::eventFilter(QObject*, QEvent* evento) {
    // Every road by which the user inserts text starts with one of these.
    switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::FocusIn:
        case QEvent::Show: Limite(); break;
        default: break;
    }
    return false;
}

void ValidadorInsercion::InsertarFiltrado() {
    tomada_ = false;
    if (!filtrado_) return;
    const Filtrado f = *std::exchange(filtrado_, std::nullopt);
    // The box has given back the text the insertion replaced: what the rule kept goes in its place.
    if (caja_->text() != f.antes) return;
    caja_->setSelection(int(f.inicio), int(f.largo));
    reinsertando_ = true;
    caja_->insert(f.texto);
    reinsertando_ = false;
}

QValidator::State ValidadorInsercion::validate(QString& texto, int& posicion) const {
    // The box has already changed its text when it asks: compare with the last text it showed.
    const QString& antes = anterior_;
    if (reinsertando_ || texto == antes) return Acceptable;
    // The first change inside the user's insertion is that insertion; whatever follows it (a drop
    // moving the text it dragged) is not.
    const auto& usuario = vigia_->Insertando();
    std::optional<Cambio> insercion;
    if (usuario && !std::exchange(tomada_, true)) insercion = Insercion(antes, texto, posicion, usuario->size());
    const Cambio c = insercion ? *insercion : Diferencia(antes, texto);
    if (c.insertado.isEmpty()) return Acceptable;
    const QString cabeza = antes.left(c.inicio);
    const QString cola = antes.mid(c.inicio + c.largo);
    // Filtered first, then cut to the room the box has left.
    const qsizetype sitio =
        std::max<qsizetype>(0, std::min<qsizetype>(limite_, caja_->maxLength()) - cabeza.size() - cola.size());
    const QString nuevo = regla_(cabeza, c.insertado, cola).left(sitio);
    // Input refused whole is undone by the box itself, which gives back the text it replaced and
    // its selection (head and tail alone would erase the selected text). A text written by code
    // has no undo history: it is filtered like the rest.
    if (nuevo.isEmpty() && caja_->isUndoAvailable()) return Invalid;
    if (nuevo == c.insertado) return Acceptable;
    // A text changed here would wipe the box's undo history: the user's insertion is undone
    // instead, and the filtered text put in its place once it is over, one step to undo.
    if (insercion && caja_->isUndoAvailable()) {
        filtrado_ = Filtrado{antes, c.inicio, c.largo, nuevo};
        return Invalid;
    }
    texto = cabeza + nuevo + cola;
    posicion = int(cabeza.size() + nuevo.size());
    return Acceptable;
}

QString FiltrarTexto(const QString& texto, const std::function<char32_t(char32_t)>& filtro) {
    QString r;
    for (char32_t c : texto.toUcs4()) {
        const char32_t f = filtro(c);
        if (f != 0) r += QString::fromUcs4(&f, 1);
    }
    return r;
}

}  // namespace oxalde
