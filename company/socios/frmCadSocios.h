/*
 * Declares a dialog whose state hangs on two things: the text of txtCodigo, whose changes load or
 * empty the form, and novo_, which tells a proposed code from a stored one. The private methods
 * react to the toolbar, the lookup and that text.
 */
#pragma once

#include "company/cadastros/BarraCadastro.h"
#include "core/interface/Formulario.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct DadosSocio;

// The partners register ("Cadastro de Sócios") of Brevant and Orlumo: the current company's
// partners and sole owners with what the ECF declares of each.
class frmCadSocios : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmCadSocios(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    // Held by value, so its full type is included above; the widgets need only forward
    // declarations.
    BarraCadastro barra;
    QGroupBox* fraDadosPessoais;
    QLineEdit* txtCodigo;
    QPushButton* cmdBuscaCodigo;
    QLineEdit* txtSocios_NomeCompleto;
    QLineEdit* txtSocios_CPFSocio;
    QLineEdit* txtSocios_DataNascimento;
    QLineEdit* txtSocios_LocalNascimento;
    QLineEdit* txtSocios_Logradouro;
    QLineEdit* txtSocios_Numero;
    QLineEdit* txtSocios_Complemento;
    QLineEdit* txtSocios_Cep;
    QLineEdit* txtSocios_Cidade;
    QComboBox* cboSocios_Estado;
    QComboBox* cboSocios_FuncaoSociedade;
    QLineEdit* txtParticipacaoPercentual;
    QComboBox* cboIndicadorQualificacaoSocio;
    QComboBox* cboQualificacaoSocio;
    QLineEdit* txtDtaInclusao;
    QLineEdit* txtDtaSaida;

protected:
    void aoAtivar() override;

private:
    void limpaCamposSocio();
    bool validaCamposSocio() const;
    // 1 new, 2 idle, 3 loaded.
    void defineEstadoCampos(int estado);
    void carregaPorCodigo();
    void mostraSocio(const DadosSocio& socio);
    void indicadorEscolhido();
    void novoClicado(bool pressionado);
    void salvaClicado();
    void excluiClicado();
    void voltaAoVazio();

    // True while "Novo" is pressed: carregaPorCodigo then skips the database and salvaClicado
    // inserts instead of updating.
    bool novo_ = false;
};
