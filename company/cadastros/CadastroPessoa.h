#pragma once

#include "BarraCadastro.h"
#include "PerfilCadastroPessoa.h"
#include "Pessoas.h"
#include "core/interface/Formulario.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The person register: customers, suppliers and the company's establishments (rows of
// CGePessoa). One window serves frmCadPessoa, frmCadPessoaLF, frmCadPessoaExtraCaixa and
// frmCadEstabelecimento; its profile says how each behaves in the running program. The caller
// writes the kind ("CLIE", "FORN", "ESTA") into lblCadastro, and may write a code into
// txtCodigo, before showing it modally.
class CadastroPessoa : public FormularioDialogo {
    Q_OBJECT
public:
    explicit CadastroPessoa(JanelaPessoa janela, QWidget* parent = nullptr);

    const PerfilCadastroPessoa& perfil() const { return perfil_; }

    QLabel* lblTitulo;
    QLabel* lblCadastro;
    QLabel* imgTitulo;
    QLabel* imgTituloClie;
    QLabel* imgTituloForn;
    BarraCadastro barra;
    QGroupBox* fraCliente;
    QLineEdit* txtCodigo;
    QPushButton* cmdBuscaCodigo;
    QLineEdit* txtNome;
    QLineEdit* txtCNPJ;
    QLineEdit* txtInscEstadual;
    QLineEdit* txtInscricaoMunicipal;
    QLineEdit* txtUF;
    QPushButton* cmdBuscaUF;
    QLineEdit* txtCidade;
    QPushButton* cmdBuscaCidade;
    QLineEdit* txtCEP;
    QLineEdit* txtEndereco;
    QLineEdit* txtNumero;
    QLineEdit* txtComplemento;
    QLineEdit* txtBairro;
    QLineEdit* txtCodMuniIBGE;
    QPushButton* cmdCodMuniIBGE;
    QLabel* lblEstabelecimento;
    QLineEdit* txtEstabelecimento;
    QPushButton* cmdBuscaEstabelecimento;
    QLabel* lblOutraPessoa;
    QLabel* lblOutraPessoa2;
    QLineEdit* txtOutraPessoa;
    QPushButton* cmdBuscaOutraPessoa;
    QCheckBox* chkIncluiMais;
    QPushButton* cmdCadEstabelecimento;
    QLabel* lblIncEstab;
    QPushButton* cmdListaClieForn;
    QPushButton* cmdManual;

protected:
    void aoAtivar() override;

private:
    QString tipo() const;
    bool tipoPessoa() const; // "CLIE" or "FORN"

    void montaJanela();
    void ligaEventos();
    void legendasDoTipo();
    void criaEstabelecimentoDaEmpresa();
    void abreCadastroEstabelecimento();

    void carregaPorCodigo();
    void mostraPessoa(const Pessoa& p);
    void copiaOutraPessoa();
    void ufMudou();
    void cidadeMudou();
    void estabelecimentoMudou();

    void novoClicado(bool pressionado);
    void salvaClicado();
    void excluiClicado();
    void cancelaClicado();
    void voltaAoVazio();
    void habilitaBuscas(bool registro);
    void limpaCampos();
    void ajustaCampos(int modo);

    bool camposChavePreenchidos() const;
    void salvaPessoa();
    bool confereCNPJ();

    void buscaCodigo();
    void buscaUF();
    void buscaCidade();
    void buscaIBGE();
    void buscaEstabelecimento();
    void buscaOutraPessoa();
    void listaClieForn();

    PerfilCadastroPessoa perfil_;
    QString ufCodigo_;     // the state code behind the state box's text
    QString cidadeCodigo_; // the municipality code behind the city box's name
    QString outroTipo_;    // the kind of the second row
    qint64 uso_ = 0;       // the NUso the next save writes
    bool novo_ = false;    // the shown record is not stored yet
    bool ativada_ = false;
};
