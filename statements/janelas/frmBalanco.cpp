/*
 * Shows the balance sheet of a closed year in two lists and prints it, and supplies the list,
 * layout and printing helpers that the by-period screen also uses. Activating the window fills the
 * year box and calculates the sheet; choosing another year calculates it again. The result is kept
 * in balanco_, which feeds both the lists and the printed model.
 */
#include "frmBalanco.h"

#include "AnosEncerradosTela.h"

#include "AnosEncerradosTela.h"
#include "ApoioTelas.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/DocumentoImpressao.h"
#include "core/relatorio/frmImpressao.h"
#include "frmRelDemonstracao.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/impressao/ImpressaoBalanco.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QTreeWidget* ListaBalanco(const QString& nome, QWidget* pai)
{
    QTreeWidget* l = ListaDemonstracao(nome, {u"Conta"_s, u"Valor"_s, u"Valor Anterior"_s}, pai);
    l->setColumnWidth(0, 300);
    return l;
}

// The layout comes back without a parent: the caller adds it to its own, which then takes
// ownership. The by-period screen passes no notes, since it places its notes box beside the date,
// and gets the two lists alone.
QBoxLayout* LayoutBalanco(QTreeWidget* ativo, QTreeWidget* passivo, QPlainTextEdit* notas)
{
    auto* listas = new QHBoxLayout;
    auto* a = new QVBoxLayout;
    a->addWidget(Rotulo(u"lblAtivo"_s, u"ATIVO"_s));
    a->addWidget(ativo, 1);
    auto* p = new QVBoxLayout;
    p->addWidget(Rotulo(u"Label1"_s, u"PASSIVO"_s));
    p->addWidget(passivo, 1);
    listas->addLayout(a);
    listas->addLayout(p);
    auto* tudo = new QVBoxLayout;
    tudo->addLayout(listas, 1);
    if (!notas)
        return tudo;
    tudo->addWidget(Rotulo(u"Label4"_s, DemonstracoesAtuais().rotuloNotasBalanco));
    notas->setMaximumHeight(90);
    tudo->addWidget(notas);
    return tudo;
}

void ImprimeBalanco(const QString& janela, const ModeloBalancoImpresso& modelo, int ano,
                    const QString& notas)
{
    // On this path the notes are not stored; they reach the paper only through the model.
    if (!DemonstracoesAtuais().gravaNotasBalanco) {
        ImprimeModelo(modelo);
        return;
    }
    // Storing comes before the preview is created, so an exception here goes to the caller's catch
    // and no preview opens over notes that were not saved.
    GravaNotaExplicativa(ConexaoBanco, CodEmpresaAtual, ano, notas);
    // The preview gets its own copy on the heap, because modelo refers to a local variable of the
    // print handler, which is gone once that handler returns.
    auto* previa =
        new frmImpressao(janela, TituloImpressao(modelo.titulo()),
                         std::make_shared<ModeloBalancoImpresso>(modelo), JanelaPrincipal());
    MostraJanela(previa, false);
}

frmBalanco::frmBalanco(QWidget* parent)
    : Formulario(parent), cboAno(Nomeado(new QComboBox, u"cboAno"_s)),
      lvwAtivo(ListaBalanco(u"lvwAtivo"_s, this)), lvwPassivo(ListaBalanco(u"lvwPassivo"_s, this)),
      txtNotasExplicativas(Nomeado(new QPlainTextEdit(NotasPadrao()), u"txtNotasExplicativas"_s)),
      cmdImprimir(Botao(u"cmdImprimir"_s, u"&Imprimir"_s)),
      cmdFechar(Botao(u"cmdFechar"_s, u"&Fechar"_s)),
      cmdManual(Botao(u"cmdManual"_s, u"Ajuda/Vídeo"_s))
{
    setObjectName(u"frmBalanco"_s);
    setWindowTitle(u"Balanço Patrimonial"_s);
    QHBoxLayout* ano = LinhaRotulo(Rotulo(u"Label2"_s, u"Selecione o exercício:"_s), cboAno);
    QHBoxLayout* botoes = RodapeTela(this, cmdManual, u"18 Livro Diario"_s, cmdFechar, cmdImprimir);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloTela(u"lblTitulo"_s, u"Balanço Patrimonial"_s));
    layout->addWidget(Rotulo(u"lblInformacao"_s, u"Selecione o exercício desejado para "
                                                 "visualizar o balanço patrimonial"_s));
    layout->addLayout(ano);
    layout->addLayout(LayoutBalanco(lvwAtivo, lvwPassivo, txtNotasExplicativas), 1);
    layout->addLayout(botoes);
    resize(980, 600);

    connect(cboAno, &QComboBox::currentIndexChanged, this, &frmBalanco::cboAno_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmBalanco::cmdImprimir_Click);
    CentralizaJanela(this);
}

void frmBalanco::aoAtivar()
{
    // The explicit call calculates the sheet even when filling the box leaves its index unchanged
    // and therefore sends no signal.
    if (PreencheAnosEncerrados(cboAno, this, u"o Balanço Patrimonial"_s))
        cboAno_Click();
}

void frmBalanco::cboAno_Click()
{
    // An empty box, as when its items are cleared, converts to 0 and is passed over without a
    // message.
    const int ano = cboAno->currentText().toInt();
    if (ano <= 0)
        return;
    try {
        // Both columns are year-end positions: choosing 2023 sets 31/12/2023 beside 31/12/2022.
        balanco_ = MontaBalanco(ConexaoBanco, CodEmpresaAtual, DemonstracoesAtuais(),
                                TipoPlanoAtual(), QDate(ano, 12, 31), QDate(ano - 1, 12, 31));
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível calcular o balanço patrimonial."_s, e);
        return;
    }
    PreencheBalanco(lvwAtivo, balanco_.ativo);
    PreencheBalanco(lvwPassivo, balanco_.passivo);
}

void frmBalanco::cmdImprimir_Click()
{
    const int ano = cboAno->currentText().toInt();
    try {
        // The notes go in twice, here to be printed and in the call below to be stored, both from
        // the text as it stands now, including edits made since the sheet was calculated.
        const auto modelo = ModeloBalancoImpresso::DoAno(
            DemonstracoesAtuais(), balanco_, NomeEmpresaAtual, ano,
            LeAssinaturas(ConexaoBanco, CodEmpresaAtual), txtNotasExplicativas->toPlainText());
        ImprimeBalanco(u"frmRelBalanco"_s, modelo, ano, txtNotasExplicativas->toPlainText());
    } catch (const ErroBanco& e) {
        AvisaFalhaBanco(u"Não foi possível imprimir o balanço patrimonial."_s, e);
    }
}
