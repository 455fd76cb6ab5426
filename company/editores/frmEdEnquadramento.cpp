/*
 * Builds a window that shows how the current company stands against the simplified regime, and
 * fills it from the database. The constructor only lays out the rows, each with a mark, a text
 * and, except for the last, an information button; it reads no company data. The activation
 * handler runs the checks one after another, and each feeds both its own row and one running flag.
 * That flag then decides the last row and the closing text, so it may be read only after all the
 * checks have run. The window itself stores nothing: corrections are made in the editors that the
 * buttons open by name.
 */
#include "frmEdEnquadramento.h"

#include "FechaEditor.h"
#include "company/EmpresaAtual.h"
#include "company/assistente/GravaNovaEmpresa.h"
#include "company/comum/Campos.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/empresa/EnquadramentoEmpresa.h"
#include "core/empresa/ReceitaAno.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/programa/Centavos.h"
#include "core/programa/EstadoPrograma.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returned without a parent: the button belongs to nobody until the grid that holds it is attached
// to the window's layout.
QToolButton* Informacao(const QString& nome)
{
    auto* b = new QToolButton;
    b->setObjectName(nome);
    b->setText(QStringLiteral("i"));
    b->setToolTip(QStringLiteral("Clique aqui para visualizar esta informação."));
    return b;
}

// The latest months of revenue stored for the company, at most twelve, in cents.
QVector<qint64> UltimosMeses(int codEmpresa)
{
    // The query sorts newest first so that LIMIT 12 cuts off the oldest months, and prepend turns
    // the order round again: rows read as March, February, January come back as January, February,
    // March. A company with fewer stored months gives a shorter list, and one with none gives an
    // empty list; no zero is put in for a missing month.
    QVector<qint64> meses;
    Recordset rs;
    rs.open(ConexaoBanco,
            QStringLiteral("SELECT RecBruta FROM HistFatSS WHERE CodEmpresa = ? ORDER BY Data "
                           "DESC LIMIT 12"),
            {codEmpresa});
    for (; !rs.eof(); rs.moveNext())
        meses.prepend(Centavos(rs.field(QStringLiteral("RecBruta")).toDouble()));
    return meses;
}

} // namespace

// The widgets are created here without a parent. Qt gives them to the window when their layout is
// attached to it, and from then on the window deletes them.
frmEdEnquadramento::frmEdEnquadramento(QWidget* parent)
    : Formulario(parent), lblEmpresa(Rotulo(QStringLiteral("lblEmpresa"))),
      imgAtividade(Rotulo(QStringLiteral("imgAtividade"))),
      imgLimiteSocios(Rotulo(QStringLiteral("imgLimiteSocios"))),
      imgLimiteME_EPP(Rotulo(QStringLiteral("imgLimiteME_EPP"))),
      lblLimiteME_EPP(Rotulo(QStringLiteral("lblLimiteME_EPP"),
                             QStringLiteral("Enquadramento como Microempresa (ME) ou Empresa de "
                                            "Pequeno Porte (EPP)"))),
      imgFat(Rotulo(QStringLiteral("imgFat"))), imgRAZIVIV(Rotulo(QStringLiteral("imgRAZIVIV"))),
      imgInfo1(Informacao(QStringLiteral("imgInfo1"))),
      imgInfo2(Informacao(QStringLiteral("imgInfo2"))),
      imgInfo3(Informacao(QStringLiteral("imgInfo3"))),
      imgInfo4(Informacao(QStringLiteral("imgInfo4"))), txtResultado(new QPlainTextEdit),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmEdEnquadramento"));
    setWindowTitle(QStringLiteral("Situação de enquadramento da empresa"));
    txtResultado->setObjectName(QStringLiteral("txtResultado"));
    txtResultado->setReadOnly(true);
    lblLimiteME_EPP->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Titulo(QStringLiteral("lblTitulo"),
                             QStringLiteral("Situação de enquadramento da empresa")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Situação de enquadramento atual da empresa")));
    layout->addWidget(lblEmpresa);
    AdicionaTextoRequisitos(layout, QStringLiteral("NACIONAL da Receita"));
    auto* requisitos = new QGridLayout;
    // One entry per requirement: mark, text and information button. The order here is the order on
    // screen, and the last entry passes no button because it sums up the others and has no data of
    // its own to correct.
    const std::tuple<QLabel*, QLabel*, QToolButton*> linhas[] = {
        {imgAtividade,
         new QLabel(QStringLiteral("Atividade exercida pela empresa segundo código "
                                   "CNAE")),
         imgInfo1},
        {imgLimiteSocios,
         new QLabel(QStringLiteral("Limite geral de faturamento das empresas "
                                   "das quais os sócios participam")),
         imgInfo2},
        {imgLimiteME_EPP, lblLimiteME_EPP, imgInfo3},
        {imgFat, new QLabel(QStringLiteral("Faturamento dos meses anteriores")), imgInfo4},
        {imgRAZIVIV,
         new QLabel(QStringLiteral("Possibilidade de enquadramento no programa "
                                   "RAZIVIV")),
         nullptr},
    };
    int linha = 0;
    // The row number goes up for each entry, with or without a button, so the three columns stay
    // aligned. The null test is what lets the summary row through.
    for (const auto& [imagem, rotulo, info] : linhas) {
        requisitos->addWidget(imagem, linha, 0);
        requisitos->addWidget(rotulo, linha, 1);
        if (info)
            requisitos->addWidget(info, linha, 2);
        ++linha;
    }
    // The grid was filled while it had no parent; attaching it here is what makes its labels and
    // buttons children of the window.
    layout->addLayout(requisitos);
    layout->addWidget(txtResultado);
    layout->addWidget(new QLabel(QStringLiteral("Recomendamos atualizar o faturamento das "
                                                "empresas nas quais os sócios participam.")));
    layout->addLayout(LinhaBotoes({cmdFechar}));
    // The first two buttons lead to the editors behind their rows: the company's classification
    // for the activity, the holdings for the partners' limit.
    connect(imgInfo1, &QToolButton::clicked, this,
            [] { AbreJanelaDaEmpresa(QStringLiteral("frmEdClasseEmpresa"), false); });
    connect(imgInfo2, &QToolButton::clicked, this,
            [] { AbreJanelaDaEmpresa(QStringLiteral("frmEdParticipacoes"), false); });
    // The revenue of the months before the bookkeeping is typed in its history window.
    connect(imgInfo4, &QToolButton::clicked, this,
            [] { AbreJanelaDaEmpresa(QStringLiteral("frmEdFaturamento"), false); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
    CentralizaJanela(this);
}

// Rebuilds every mark and text from the stored data, so nothing from an earlier activation counts
// in the new result.
void frmEdEnquadramento::aoAtivar()
{
    lblEmpresa->setText(NomeEmpresaAtual);
    try {
        // Starts as true and can only fall: one failed requirement keeps it false, whatever the
        // later ones give.
        bool apta = true;
        // The result arrives already worked out as an argument, so a failed row does not stop the
        // later checks from running and being marked. The button appears only beside a row that
        // failed. The lambda uses info without a null test, so it must not be given the summary
        // row.
        const auto linha = [&apta](QLabel* imagem, QToolButton* info, bool ok) {
            MarcaRequisito(imagem, ok);
            info->setVisible(!ok);
            apta = apta && ok;
        };
        // The revenue list is passed oldest month first, as UltimosMeses returns it.
        linha(imgFat, imgInfo4, FaturamentoDentroDoLimite(UltimosMeses(CodEmpresaAtual)));
        linha(imgAtividade, imgInfo1, VerificaCNAEPermitido(ConexaoBanco, CodEmpresaAtual));
        // Read once and used for both the partners' limit and the size framing, so the two rows
        // are judged on the same revenue.
        const double receita = ReceitaDoAno(ConexaoBanco, CodEmpresaAtual, QDate::currentDate());
        linha(imgLimiteSocios, imgInfo2,
              VerificaParticipacoesSocios(ConexaoBanco, CodEmpresaAtual, receita));
        // The answer carries two facts in one text: its beginning tells whether the revenue is
        // within the limit, its end which size the company is registered as. A text that starts
        // with "OK" and ends in "ME" gives the first wording of each half below.
        const QString porte = ClassificaPorteEmpresa(ConexaoBanco, CodEmpresaAtual, receita);
        // Any ending other than "ME" is shown as EPP.
        const bool me = porte.endsWith(QLatin1String("ME"));
        const bool ok = porte.startsWith(QLatin1String("OK"));
        lblLimiteME_EPP->setText(
            (me ? QStringLiteral("Sua empresa foi cadastrada como Microempresa (ME), ")
                : QStringLiteral(
                      "Sua empresa foi cadastrada como Empresa de Pequeno Porte (EPP), ")) +
            (ok ? QStringLiteral("e permanece dentro do faturamento limite.")
                : QStringLiteral("mas ultrapassou o faturamento limite.")));
        linha(imgLimiteME_EPP, imgInfo3, ok);
        // Marked directly, not through the lambda: this row has no button, and it shows the flag
        // instead of contributing to it. It must stay below the four checks.
        MarcaRequisito(imgRAZIVIV, apta);
        txtResultado->setPlainText(
            QStringLiteral("Resultado final:\r\n") +
            (apta ? QStringLiteral("A empresa está apta a participar do RAZIVIV NACIONAL, pois "
                                   "enquadra-se positivamente em todos os requisitos mostrados "
                                   "na lista acima.")
                  : QStringLiteral("A empresa tem impedimentos para participar do RAZIVIV "
                                   "NACIONAL em virtude dos itens marcados acima em vermelho. "
                                   "Não impedem continuar utilizando este programa.")));
    } catch (const ErroBanco& e) {
        // A database error ends the pass at the read that failed. The rows marked before it keep
        // their new state, while the later rows and the closing text are not updated.
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
}
