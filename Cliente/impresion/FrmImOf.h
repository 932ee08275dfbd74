#pragma once
// The print dialog: an official printout (the administration's copy, the taxpayer's, or both) or a
// draft, and the presentation date. Accept loads the taxpayer and prints one page per copy, each
// copy its own print job; a failure is shown and the dialog stays open for another try.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace oxalde {

class VentanaHija;

class CajaFecha;

class FrmImOf : public QDialog {
    Q_OBJECT
public:
    // Its load: captions, menus off, the declaration loaded, the options shown.
    explicit FrmImOf(QWidget* parent = nullptr);

    void Anadir_captions();
    // True when the presentation date is refused (with its message); otherwise the date goes into
    // the print options.
    bool ValidarFechaPresentacion();
    void btnAceptar_Click();
    void btnCancelar_Click();
    // However the dialog ends (after printing, Cancel, Escape, its close box) it goes back to the
    // declarations window, the printed declaration selected, and closes only once that window
    // has opened: one that cannot open leaves the dialog as it was, said under its caption; asked
    // again while it still cannot, the dialog goes back to the main window. While the program
    // ends, the dialog just closes.
    void done(int resultado) override;

    QRadioButton* optTipoImpreso(int indice) const { return optTipoImpreso_[indice]; }
    QCheckBox* chkCopiaAdministracion() const { return chkCopiaAdministracion_; }
    QCheckBox* chkCopiaInformatica() const { return chkCopiaInformatica_; }
    CajaFecha* txtFechaPresentacion() const { return txtFechaPresentacion_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }
    QPushButton* btnCancelar() const { return btnCancelar_; }
    QToolButton* PicAce() const { return PicAce_; }
    QToolButton* Piccan() const { return Piccan_; }

private:
    QGroupBox* frameTipoImpreso_;
    QGroupBox* fraDestinatario_;
    QGroupBox* fraFechaPresentacion_;
    QRadioButton* optTipoImpreso_[2];
    QCheckBox* chkCopiaAdministracion_;
    QCheckBox* chkCopiaInformatica_;
    CajaFecha* txtFechaPresentacion_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
    QToolButton* PicAce_;
    QToolButton* Piccan_;
    bool OpcionesPresentadas = false;
    bool pasoFallido_ = false;  // a way out could not open the declarations window

    void Disponer();
    void InicializarOpciones();
    void MostrarOpciones();
    void ActualizarBotonAceptar();
    void CargarDatosDeclarante();
    void optTipoImpreso_Click(int indice);
    void chkCopiaAdministracion_Click();
    void chkCopiaInformatica_Click();
    // The copy codes of the choice, the administration's first.
    QStringList Copias() const;
};

// The declarations window's Print command, once it has put the declaration into the print
// options: the dialog, modal, which hands back to a new declarations window as it ends. The
// declarations window (`declaraciones`) closes only once the dialog has read the declaration:
// one it cannot read leaves that window as it was, and the failure goes on to the caller.
void MostrarFrmImOf(VentanaHija* declaraciones = nullptr);

}  // namespace oxalde
