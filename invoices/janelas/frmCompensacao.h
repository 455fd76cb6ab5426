#pragma once

#include "company/cadastros/BarraCadastro.h"
#include "core/interface/Formulario.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Compensação": the current company's ISS compensation records. "Novo" shows the next code;
// the save allocates its own, so two PCs never write the same one.
class frmCompensacao : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmCompensacao(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    BarraCadastro barra;
    QLineEdit *txtCodigo, *txtDescricao, *txtValorCompensacao, *txtCST, *txtCFPS, *txtDtaEmissao,
        *txtDtaEntrada, *txtNumeroDoc, *txtSerie, *txtSubSerie;
    QPushButton* cmdBuscaCodigo;

private:
    void LimpaCompensacao();
    void PreparaCompensacao(int modo);
    bool VerificaCamposCompensacao() const;
    void carregaPorCodigo();
    void novoClicado(bool pressionado);
    void salvaClicado();
    void excluiClicado();
    void voltaAoVazio();
    QList<QLineEdit*> obrigatorias() const;
    QList<QLineEdit*> dados() const;
};
