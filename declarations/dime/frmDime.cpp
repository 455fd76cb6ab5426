/*
 * Builds the DIME window in code, turns its choices into a PedidoDime and has the file generated
 * and delivered. The period goes through fields that are never shown: loading picks a month in a
 * hidden list, the list's change signal fills the two hidden dates, and the generation reads them
 * back. The signal must therefore be connected before the month is set, which the constructor
 * does. The window closes only once the file has been delivered.
 */
#include "frmDime.h"

#include "GeraDime.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/comum/CamposDeclaracao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Each item's text must begin with its one-character code, because Codigo later reads the code
// from there and not from the position.
QComboBox* Opcoes(const QString& nome, const QStringList& itens, int escolhido)
{
    auto* lista = Nomeado(new QComboBox, nome);
    lista->addItems(itens);
    // Set after the items are added: an empty list has no position to select.
    lista->setCurrentIndex(escolhido);
    return lista;
}

// "7 - Bares, Restaurantes e Similares," gives '7' and "9- Produtor Primário..." gives '9', so the
// spacing after the code does not matter. A list with nothing selected gives a null character.
QChar Codigo(const QComboBox* lista)
{
    const QString texto = lista->currentText();
    return texto.isEmpty() ? QChar() : texto.front();
}

} // namespace

frmDime::frmDime(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmDime"_s);
    setWindowTitle(u"Dime"_s);
    lblTitulo = Rotulo(u"lblTitulo"_s, u"Dime"_s);
    txtEstabelecimento = Nomeado(new QLineEdit, u"txtEstabelecimento"_s);
    txtEstabelecimento->setEnabled(false);
    cmdBuscaEstabelecimento = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaEstabelecimento"_s);
    txtEstabelecimentoNome = Nomeado(new QLineEdit, u"txtEstabelecimentoNome"_s);
    txtEstabelecimentoNome->setReadOnly(true);
    cboMeses = CriaListaMeses(u"cboMeses"_s);
    txtDataIni = Nomeado(new QLineEdit, u"txtDataIni"_s);
    txtDataFim = Nomeado(new QLineEdit, u"txtDataFim"_s);
    // Hidden but in use: cboMeses drives the two dates, and gera takes the period from them.
    for (QWidget* escondido : {static_cast<QWidget*>(cboMeses), static_cast<QWidget*>(txtDataIni),
                               static_cast<QWidget*>(txtDataFim)})
        escondido->setVisible(false);
    cboTipoDeclaracao = Opcoes(u"cboTipoDeclaracao"_s,
                               {u"1 - Normal"_s, u"2 - Encerramento de Atividades"_s,
                                u"3 - Saída do Regime de Estimativa Fiscal"_s},
                               0);
    cboRegimeApuracao =
        Opcoes(u"cboRegimeApuracao"_s,
               {u"2 - Normal, "_s, u"3 - Estimativa, "_s, u"7 - Bares, Restaurantes e Similares,"_s,
                u"9- Produtor Primário (se o declarante tiver inscrição de produtor primário)."_s},
               0);
    cboTransferenciaCredito =
        Opcoes(u"cboTransferenciaCredito"_s,
               {u"1 - Não transferiu nem recebeu créditos,"_s, u"2 - Transferiu créditos,"_s,
                u"3 - Recebeu créditos,"_s, u"4 - Transferiu e recebeu créditos."_s},
               0);
    cboCreditosPresumidos = Opcoes(u"cboCreditosPresumidos"_s, {u"1 - Sim"_s, u"2 - Não."_s}, 1);
    // The code chosen here changes what is written: with 1 or 2 GeraDime leaves record 33 out,
    // while the preselected 3 writes it even when no tax is due, with the amount zero.
    cboMovimento = Opcoes(u"cboMovimento"_s,
                          {u"1 - Sem movimento e sem saldos,"_s,
                           u"2 - Sem movimento e com saldos,"_s, u"3 - Com movimento."_s},
                          2);
    cboEscritaContabil = Opcoes(u"cboEscritaContabil"_s,
                                {u"1 - Sim, é o estabelecimento principal"_s, u"2 - Não"_s,
                                 u"3 - Sim, dados informados no estabelecimento principal"_s},
                                0);
    cboEnquadramento =
        Opcoes(u"cboEnquadramento"_s, {u"1 - ME"_s, u"2 - EPP"_s, u"3- Normal"_s}, 2);
    cboSubistitutoTrib = Opcoes(u"cboSubistitutoTrib"_s,
                                {u"1 - Sim"_s, u"2 - Não."_s, u"3 - Substituído solidário"_s}, 1);
    // Disabled lists still go into record 21 with their preselected items: codes 1, 2 and 2, the
    // same as the defaults of OpcoesDime.
    for (QComboBox* fixa : {cboTipoDeclaracao, cboRegimeApuracao, cboCreditosPresumidos})
        fixa->setEnabled(false);
    txtNumeroTrabalhadores = Nomeado(new QLineEdit(u"1"_s), u"txtNumeroTrabalhadores"_s);
    txtNumeroTrabalhadores->setMaxLength(10);
    cmdGerar = Nomeado(new QPushButton(u"Gera"_s), u"cmdGerar"_s);

    auto* estabelecimento = new QHBoxLayout;
    estabelecimento->addWidget(txtEstabelecimento);
    estabelecimento->addWidget(cmdBuscaEstabelecimento);
    auto* forma = new QFormLayout(this);
    forma->addRow(lblTitulo);
    forma->addRow(u"Estabelecimento"_s, estabelecimento);
    forma->addRow(u"Nome"_s, txtEstabelecimentoNome);
    forma->addRow(u"Tipo de Declaração"_s, cboTipoDeclaracao);
    forma->addRow(u"Regime de Apuração"_s, cboRegimeApuracao);
    forma->addRow(u"Transferência de créditos no período"_s, cboTransferenciaCredito);
    forma->addRow(u"Créditos presumidos"_s, cboCreditosPresumidos);
    forma->addRow(u"Movimento"_s, cboMovimento);
    forma->addRow(u"Escrita contábil"_s, cboEscritaContabil);
    forma->addRow(u"Enquadramento"_s, cboEnquadramento);
    forma->addRow(u"Substituto Tributário"_s, cboSubistitutoTrib);
    forma->addRow(u" "_s, txtNumeroTrabalhadores);
    forma->addRow(cmdGerar);

    // The index counts months from 0, so mes + 1 is the month's number, and -1 means no selection.
    // Index 11 taken in January 2025 fills the dates of December 2024.
    connect(cboMeses, &QComboBox::currentIndexChanged, this, [this](int mes) {
        if (mes < 0)
            return;
        const QDate hoje = AgoraDeclaracoes().date();
        // The previous month of January is December of the year before.
        const int ano = mes == 11 && hoje.month() == 1 ? hoje.year() - 1 : hoje.year();
        PreenchePeriodoDoMes(txtDataIni, txtDataFim, mes + 1, ano);
    });
    LigaEstabelecimento(txtEstabelecimento, txtEstabelecimentoNome, cmdBuscaEstabelecimento);
    connect(cmdGerar, &QPushButton::clicked, this, &frmDime::gera);
}

void frmDime::aoCarregar()
{
    // Selects the previous month as a 0-based index: in March (3 + 10) % 12 = 1, February; in
    // January 11, December. The signal that fills the dates fires only when the index really
    // changes.
    cboMeses->setCurrentIndex((AgoraDeclaracoes().date().month() + 10) % 12);
    // Zero means no current establishment: the field stays empty and gera asks for one.
    if (CodEstabelecimentoAtual != 0)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
}

// Every early return leaves the window open with its choices kept, so the user can correct them
// and try again.
void frmDime::gera()
{
    if (txtEstabelecimento->text().isEmpty()) {
        Mensagem(u"Escolha um estabelecimento"_s, BotoesMensagem::Ok, IconeMensagem::Informacao,
                 u"Estabelecimento"_s);
        // click() runs the connected search before it returns, so the second test sees what the
        // search left in the field; if it is still empty, the generation is given up.
        cmdBuscaEstabelecimento->click();
        if (txtEstabelecimento->text().isEmpty())
            return;
    }
    const std::optional<PeriodoDeclaracao> periodo = LePeriodo(txtDataIni, txtDataFim);
    if (!periodo) {
        Mensagem(u"Escolha uma data"_s, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Data"_s);
        return;
    }
    // The values follow the order of PedidoDime's members. The empty braces give the options their
    // defaults, and the lines below replace each one with the window's choice.
    PedidoDime pedido{
        CodEmpresaAtual, txtEstabelecimento->text(), periodo->inicio, periodo->fim, {}};
    OpcoesDime& o = pedido.opcoes;
    o.tipoDeclaracao = Codigo(cboTipoDeclaracao);
    o.regimeApuracao = Codigo(cboRegimeApuracao);
    o.enquadramento = Codigo(cboEnquadramento);
    o.transferenciaCredito = Codigo(cboTransferenciaCredito);
    o.creditosPresumidos = Codigo(cboCreditosPresumidos);
    o.movimento = Codigo(cboMovimento);
    o.substitutoTributario = Codigo(cboSubistitutoTrib);
    o.escritaContabil = Codigo(cboEscritaContabil);
    o.trabalhadores = txtNumeroTrabalhadores->text();
    // The path is asked for before the database is read, so giving up here costs no generation.
    const QString caminho =
        PedeCaminhoDeclaracao(u"Dime- SC - "_s + txtEstabelecimentoNome->text() + u".txt"_s);
    if (caminho.isEmpty())
        return;
    QStringList avisos;
    try {
        const EscritorArquivo arquivo = GeraDime(ConexaoBanco, pedido);
        // A delivery that returns false ends without the success message and keeps the window
        // open.
        if (!EntregaDeclaracao(arquivo, caminho))
            return;
        // Copied out because arquivo lives only inside the try block, and the closing message
        // needs the notices, such as those on notes without items.
        avisos = arquivo.avisos();
    } catch (const ErroBanco& e) {
        Mensagem(u"O arquivo não foi gerado:\n"_s + e.descricao(), BotoesMensagem::Ok,
                 IconeMensagem::Critico, u"Aviso"_s);
        return;
    }
    Mensagem(ComAvisosDoArquivo(u"Arquivo gerado."_s, avisos), BotoesMensagem::Ok,
             IconeMensagem::Informacao, u"Aviso"_s);
    accept();
}
