/*
 * Builds the window that collects the period, the balances and the destination of the SPED Fiscal
 * file, and starts its generation. The constructor creates and wires the controls, and aoCarregar
 * then gives them their start values. gera runs confere before anything else, because it reads the
 * amounts without testing them again, then packs the boxes into a PedidoSpedFiscal that the work
 * passed to GeraEEntregaSped uses. The moment kept in aberta_ on loading goes into the file name
 * both in buscaCaminho and in gera, so the two work from the same name.
 */
#include "frmSpedFiscal.h"

#include "ConfereNotasSpedFiscal.h"
#include "GeraSpedFiscal.h"
#include "company/comum/Ajuda.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/MesDoPeriodo.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/janelas/frmGray.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "declarations/arquivo/EntregaArquivo.h"
#include "declarations/arquivo/EscritorArquivo.h"
#include "declarations/arquivo/Relogio.h"
#include "declarations/comum/CamposDeclaracao.h"
#include "declarations/sped/familia/ControlesSped.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Makes an amount box with the key filter. The filter acts on keys, so the user can still leave
// the box empty; confere therefore parses the text of every box made here before gera reads it.
QLineEdit* CaixaValor(const QString& nome)
{
    auto* caixa = Nomeado(new QLineEdit, nome);
    Teclas(caixa).filtro(MascaraValorKeyPress);
    return caixa;
}

} // namespace

frmSpedFiscal::frmSpedFiscal(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmSpedFiscal"_s);
    setWindowTitle(u"SPED Fiscal"_s);
    txtDataIni = Nomeado(new QLineEdit, u"txtDataIni"_s);
    txtDataFim = Nomeado(new QLineEdit, u"txtDataFim"_s);
    cboMeses = CriaListaMeses(u"cboMeses"_s);
    // The order of the rows matters: gera sends the row index as the purpose of the file, so "1 -
    // Arquivo substituto" must stay at index 1.
    cboFinalidadeArquivo = ListaSped(u"cboFinalidadeArquivo"_s,
                                     {u"0 - Arquivo original"_s, u"1 - Arquivo substituto"_s});
    cboIndicadorSituacao =
        ListaSped(u"cboIndicadorSituacao"_s, {u"0 - Abertura"_s, u"1 - Cisão"_s, u"2 - Fusão"_s,
                                              u"3 - Incorporação"_s, u"4 - Extinção"_s});
    lblPerfilArquivoFiscal = Rotulo(u"lblPerfilArquivoFiscal"_s, u"Perfil Fiscal"_s);
    // The rows must stay in alphabetical order from A, since aoCarregar works out the index from
    // the profile letter.
    cboPerfilArquivoFiscal = ListaSped(u"cboPerfilArquivoFiscal"_s,
                                       {u"A – Perfil A"_s, u"B – Perfil B"_s, u"C – Perfil C"_s});
    lblMunicipio = Rotulo(u"lblMunicipio"_s, u"Municípios"_s);
    cboMunicipio = Nomeado(new QComboBox, u"cboMunicipio"_s);
    txt009SaldoCredorRes2 = CaixaValor(u"txt009SaldoCredorRes2"_s);
    txtCodReceitaSEFAZ = Nomeado(new QLineEdit, u"txtCodReceitaSEFAZ"_s);
    txtDtaRecolhimento = Nomeado(new QLineEdit, u"txtDtaRecolhimento"_s);
    txtIPI009SaldoCredorRes2 = CaixaValor(u"txtIPI009SaldoCredorRes2"_s);
    txtOutrosDebitosValor01Resumo01 = CaixaValor(u"txtOutrosDebitosValor01Resumo01"_s);
    txtEstornoCreditosValor01Resumo01 = CaixaValor(u"txtEstornoCreditosValor01Resumo01"_s);
    txtOutrosCreditosValor01Resumo02 = CaixaValor(u"txtOutrosCreditosValor01Resumo02"_s);
    txtEstornoDebitosValor01Resumo02 = CaixaValor(u"txtEstornoDebitosValor01Resumo02"_s);
    txtDeducoesValor01 = CaixaValor(u"txtDeducoesValor01"_s);
    txtIPIOutrosDebitosValor01Resumo01 = CaixaValor(u"txtIPIOutrosDebitosValor01Resumo01"_s);
    txtIPIOutrosCreditosValor01Resumo02 = CaixaValor(u"txtIPIOutrosCreditosValor01Resumo02"_s);
    cmdBuscaCaminho = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaCaminho"_s);
    txtCaminho = Nomeado(new QLineEdit, u"txtCaminho"_s);
    txtNumeroLivroOrdem = Nomeado(new QLineEdit, u"txtNumeroLivroOrdem"_s);
    // The limit leaves room for the 17 characters of the date and time that aoCarregar writes
    // here; setText would cut a text longer than the limit.
    txtNumeroLivroOrdem->setMaxLength(25);
    txtNumeroLivroOrdem->setVisible(false);
    cmdGerar = BotaoDaGeracao(u"cmdGerar"_s, u"Gerar SPED"_s);
    cmdManual = Nomeado(new QPushButton(u"Ajuda/Vídeo"_s), u"cmdManual"_s);

    auto* periodo = new QFormLayout;
    periodo->addRow(u"Data Inicial"_s, txtDataIni);
    periodo->addRow(u"Data final"_s, txtDataFim);
    periodo->addRow(u"Pelo mês"_s, cboMeses);
    periodo->addRow(u"Arquivo Remetido"_s, cboFinalidadeArquivo);
    periodo->addRow(u"Indicador de situação especial"_s, cboIndicadorSituacao);
    periodo->addRow(lblPerfilArquivoFiscal, cboPerfilArquivoFiscal);
    periodo->addRow(lblMunicipio, cboMunicipio);
    // Label and box are hidden separately, because hiding only the field of a form row leaves its
    // label on the window. The municipality pair comes back in aoCarregar when the company needs
    // it.
    lblPerfilArquivoFiscal->setVisible(false);
    cboPerfilArquivoFiscal->setVisible(false);
    lblMunicipio->setVisible(false);
    cboMunicipio->setVisible(false);

    fraApuracaoIcms =
        Nomeado(new QGroupBox(u"Apuração do ICMS no período"_s), u"fraApuracaoIcms"_s);
    auto* icms = new QFormLayout(fraApuracaoIcms);
    icms->addRow(u"Saldo Credor Anterior"_s, txt009SaldoCredorRes2);
    icms->addRow(u"Código Receita SEFAZ"_s, txtCodReceitaSEFAZ);
    icms->addRow(u"Data de recolhimento"_s, txtDtaRecolhimento);
    fraApuracaoIpi = Nomeado(new QGroupBox(u"Apuração do IPI no período"_s), u"fraApuracaoIpi"_s);
    auto* ipi = new QFormLayout(fraApuracaoIpi);
    ipi->addRow(u"Saldo Credor do Período Anterior"_s, txtIPI009SaldoCredorRes2);
    // The adjustments stay hidden: their boxes keep "0,00".
    fraAjustesIcms = Nomeado(new QGroupBox(u"Apuração do ICMS no período || SEM USO AINDA"_s),
                             u"fraAjustesIcms"_s);
    auto* ajustesIcms = new QFormLayout(fraAjustesIcms);
    ajustesIcms->addRow(u"Outros Débitos:"_s, txtOutrosDebitosValor01Resumo01);
    ajustesIcms->addRow(u"Estorno de Créditos"_s, txtEstornoCreditosValor01Resumo01);
    ajustesIcms->addRow(u"Outros Créditos"_s, txtOutrosCreditosValor01Resumo02);
    ajustesIcms->addRow(u"Estorno de Débitos "_s, txtEstornoDebitosValor01Resumo02);
    ajustesIcms->addRow(u"Deduções:"_s, txtDeducoesValor01);
    // Hiding the group doesn't take its boxes out of the run: confere still parses them and gera
    // still sends them, so they must hold readable amounts.
    fraAjustesIcms->setVisible(false);
    fraAjustesIpi = Nomeado(new QGroupBox(u"Apuração do IPI no período || SEM USO AINDA"_s),
                            u"fraAjustesIpi"_s);
    auto* ajustesIpi = new QFormLayout(fraAjustesIpi);
    ajustesIpi->addRow(u"Outros Débitos:"_s, txtIPIOutrosDebitosValor01Resumo01);
    ajustesIpi->addRow(u"Outros Créditos"_s, txtIPIOutrosCreditosValor01Resumo02);
    fraAjustesIpi->setVisible(false);

    fraCaminho = Nomeado(QuadroCaminhoSped(txtCaminho, cmdBuscaCaminho), u"fraCaminho"_s);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdManual);
    botoes->addWidget(cmdGerar);
    // The controls and inner layouts were created without a parent; adding them to this layout,
    // which is installed on the window, makes the window their owner.
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(periodo);
    coluna->addWidget(fraApuracaoIcms);
    coluna->addWidget(fraApuracaoIpi);
    coluna->addWidget(fraAjustesIcms);
    coluna->addWidget(fraAjustesIpi);
    coluna->addWidget(fraCaminho);
    coluna->addWidget(txtNumeroLivroOrdem);
    coluna->addLayout(botoes);

    PreparaCaixaData(txtDataIni, u"Data Inicial"_s);
    PreparaCaixaData(txtDataFim, u"Data Final"_s);
    PreparaCaixaData(txtDtaRecolhimento, u"Data de Recolhimento"_s);
    // The month arrives counted from 0, hence the + 1: 1 becomes 2, February. The year is the
    // current one, so a month of an earlier year has to be typed in the date boxes.
    LigaMesAoPeriodo(cboMeses, txtDataIni, txtDataFim, [this](int mes) {
        PreenchePeriodoDoMes(txtDataIni, txtDataFim, mes + 1, AgoraDeclaracoes().date().year());
    });
    // activated fires on a choice by the user only. A signal that also followed changes made by
    // code would run escolheMunicipio, with its warning and its updates, while aoCarregar fills
    // the list.
    connect(cboMunicipio, &QComboBox::activated, this, &frmSpedFiscal::escolheMunicipio);
    connect(cmdBuscaCaminho, &QPushButton::clicked, this, &frmSpedFiscal::buscaCaminho);
    connect(cmdManual, &QPushButton::clicked, this, [] { MostraAjuda(u"Sped fiscal"_s); });
    connect(cmdGerar, &QPushButton::clicked, this, &frmSpedFiscal::gera);
}

void frmSpedFiscal::aoCarregar()
{
    const std::optional<MunicipioEmpresa> municipio = MunicipioDaEmpresa();
    // The municipality is asked for only when the company has a record whose code is "0"; with no
    // record at all, or with another code, the pair stays hidden.
    if (municipio && municipio->codigo == u"0"_s) {
        lblMunicipio->setVisible(true);
        cboMunicipio->setVisible(true);
        cboMunicipio->clear();
        // This row must stay first, as escolheMunicipio takes index 0 to mean that nothing was
        // chosen.
        cboMunicipio->addItem(u"[Selecione]"_s, 0);
        AcrescentaMunicipios(cboMunicipio, municipio->uf);
    }
    aberta_ = AgoraDeclaracoes();
    txtNumeroLivroOrdem->setText(aberta_.toString(u"dd-MM-yyyy HHmmss"_s));
    // These are the same nine boxes that confere parses, the hidden ones included; a box added to
    // one list belongs in the other too.
    for (QLineEdit* caixa :
         {txtOutrosDebitosValor01Resumo01, txtEstornoCreditosValor01Resumo01,
          txtOutrosCreditosValor01Resumo02, txtEstornoDebitosValor01Resumo02, txt009SaldoCredorRes2,
          txtDeducoesValor01, txtIPIOutrosDebitosValor01Resumo01,
          txtIPIOutrosCreditosValor01Resumo02, txtIPI009SaldoCredorRes2})
        caixa->setText(u"0,00"_s);
    cboFinalidadeArquivo->setCurrentIndex(0);
    cboIndicadorSituacao->setCurrentIndex(-1);
    // The distance from 'A' is the row index: profile 'B' gives 1, the row "B – Perfil B". The box
    // only shows the profile, since gera asks the program for it again.
    cboPerfilArquivoFiscal->setCurrentIndex(
        PerfilSpedFiscalDoPrograma(ProgramaAtual()).perfil.unicode() - u'A');
}

bool frmSpedFiscal::aoDescarregar()
{
    // The main frame may not exist, so its icon is enabled only after the test.
    if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
        quadro->clbSideIcon->setEnabled(true);
    frmGray::PedeFechamento();
    return true;
}

// Stores the chosen municipality at once, without waiting for the file to be generated.
void frmSpedFiscal::escolheMunicipio()
{
    if (cboMunicipio->currentIndex() <= 0) {
        AvisoDeclaracao(u"Escolha um município"_s, nullptr, u"Município"_s);
        return;
    }
    // The code comes from the end of the row's text and not from its item data: a row ending in
    // "3550308" gives that code. The rows must therefore go on ending in the seven characters of
    // the code.
    const QString codigo = cboMunicipio->currentText().right(7);
    // The code is kept in two tables, the company's own and its establishment's in CGePessoa. The
    // confirmation comes after both updates, so that they change together.
    Transacao t(ConexaoBanco);
    ExecutaComando(ConexaoBanco, u"UPDATE empresas SET codmuniibge = ? WHERE codigo_empresa = ?"_s,
                   {codigo, CodEmpresaAtual});
    ExecutaComando(ConexaoBanco,
                   u"UPDATE CGePessoa SET CodMuniIBGE = ? WHERE CodEmpresa = ? AND "
                   u"TipoRelCom = 'ESTA'"_s,
                   {codigo, CodEmpresaAtual});
    t.confirma();
}

void frmSpedFiscal::buscaCaminho()
{
    const QString caminho =
        PedeCaminhoSped(txtCaminho->text(), NomeArquivoSpedFiscal(NomeEmpresaAtual, aberta_));
    // An empty answer leaves the path already in the box as it was.
    if (!caminho.isEmpty())
        txtCaminho->setText(caminho);
}

// Stops at the first check that fails, so the user gets one message at a time. The dates come
// first because the checks of the notes and of the inventory query by them.
bool frmSpedFiscal::confere()
{
    if (!ConfereDatasSped(txtDataIni, txtDataFim) ||
        !ConferePeriodoMensalSped(txtDataIni, txtDataFim))
        return false;
    const QDate inicio = DataDaCaixa(txtDataIni), fim = DataDaCaixa(txtDataFim);
    const QList<QPair<QLineEdit*, QString>> valores = {
        {txt009SaldoCredorRes2, u"Saldo Credor Anterior"_s},
        {txtIPI009SaldoCredorRes2, u"Saldo Credor do Período Anterior"_s},
        {txtOutrosDebitosValor01Resumo01, u"Outros Débitos"_s},
        {txtEstornoCreditosValor01Resumo01, u"Estorno de Créditos"_s},
        {txtOutrosCreditosValor01Resumo02, u"Outros Créditos"_s},
        {txtEstornoDebitosValor01Resumo02, u"Estorno de Débitos"_s},
        {txtDeducoesValor01, u"Deduções"_s},
        {txtIPIOutrosDebitosValor01Resumo01, u"Outros Débitos do IPI"_s},
        {txtIPIOutrosCreditosValor01Resumo02, u"Outros Créditos do IPI"_s}};
    // The parsed value is dropped here; what counts is that each text can be read, which gera
    // relies on. The name goes into the message because several boxes have similar labels.
    for (const auto& [caixa, nome] : valores)
        if (!LeValorDigitado(caixa->text())) {
            AvisoDeclaracao(u"Coloque um valor em \"%1\"."_s.arg(nome), caixa);
            return false;
        }
    if (txtCaminho->text().isEmpty()) {
        AvisoDeclaracao(u"Escolha um caminho para salvar o arquivo"_s);
        return false;
    }
    if (!ConfereContabilistaSped(true))
        return false;
    const QStringList notas =
        NotasComSaidaAntesDaEmissao(ConexaoBanco, CodEmpresaAtual, inicio, fim);
    if (!notas.isEmpty()) {
        // At most twenty notes are listed, to keep the message readable: with 35 found, the other
        // 15 show up in a later attempt, once the first ones are corrected.
        AvisoDeclaracao(u"A data de entrada/saída destas notas é anterior à emissão; corrija-as "
                        u"antes de gerar o arquivo:\n"_s +
                        notas.mid(0, 20).join(u'\n'));
        return false;
    }
    // Only a February period needs the inventory, and the && spares the query in other months. A
    // null value means that no inventory was found for the company in the year worked out from the
    // start date.
    if (PeriodoDeFevereiro(inicio, fim) &&
        ValorSQL(ConexaoBanco, u"SELECT codigo FROM inventario WHERE ano = ? AND codempresa = ?"_s,
                 {AnoInventarioSpedFiscal(inicio), CodEmpresaAtual})
            .isNull()) {
        AvisoDeclaracao(
            u"Para gerar o SPED Fiscal do mês de Fevereiro, você deve fazer o inventário do ano "
            u"anterior (por produto se houver), inclusive se o valor for zero (não tem "
            u"estoque)."_s,
            nullptr, u"Aviso!"_s);
        // The inventory window opens for the user to fill in, but this run still ends: the user
        // has to press the button again, and all the checks are repeated.
        MostraCadastro(u"frmInventario"_s, true);
        return false;
    }
    return true;
}

void frmSpedFiscal::gera()
{
    if (!confere())
        return;
    // Dereferences the parsed value without a test, which is valid only because confere has just
    // parsed the same boxes.
    const auto centavos = [](const QLineEdit* caixa) { return *LeValorDigitado(caixa->text()); };
    PedidoSpedFiscal p;
    p.empresa = CodEmpresaAtual;
    p.inicio = DataDaCaixa(txtDataIni);
    p.fim = DataDaCaixa(txtDataFim);
    p.finalidade = cboFinalidadeArquivo->currentIndex();
    p.perfil = PerfilSpedFiscalDoPrograma(ProgramaAtual());
    // The amounts go in by position, in an order that differs from the list in confere. Swapping
    // two of them would still compile and would put an amount in the wrong field.
    p.icms = {centavos(txtOutrosDebitosValor01Resumo01),
              centavos(txtEstornoCreditosValor01Resumo01),
              centavos(txtOutrosCreditosValor01Resumo02),
              centavos(txtEstornoDebitosValor01Resumo02),
              centavos(txt009SaldoCredorRes2),
              centavos(txtDeducoesValor01)};
    p.ipi = {centavos(txtIPI009SaldoCredorRes2), centavos(txtIPIOutrosDebitosValor01Resumo01),
             centavos(txtIPIOutrosCreditosValor01Resumo02)};
    // confere tests neither this date nor the revenue code below; when the file refuses one of
    // them, the failure is tied to its box after the generation.
    p.vencimento = DataDaCaixa(txtDtaRecolhimento);
    p.codigoReceita = txtCodReceitaSEFAZ->text();
    p.hoje = AgoraDeclaracoes().date();

    // The fields of the file the user gives in this window: a failure of one names its box,
    // and the first box named takes the focus, so it is filled where it is asked for.
    const struct {
        const char16_t* campo;
        QString nome;
        QLineEdit* caixa;
    } caixas[] = {{u"DT_VCTO", u"Data de recolhimento"_s, txtDtaRecolhimento},
                  {u"COD_REC", u"Código Receita SEFAZ"_s, txtCodReceitaSEFAZ}};
    // The work fills this by reference and it is read after the call, so the work has to be
    // finished when GeraEEntregaSped returns. The same holds for p and caixas.
    QString recusada;
    const bool gerado = GeraEEntregaSped(
        this, cmdGerar, u"Gerando o SPED Fiscal..."_s, 8,
        [&p, &caixas, &recusada](const std::function<void(int)>& etapa) {
            // The progress callback exists only once the work starts, so the request receives it
            // here and not with the other fields.
            p.progresso = etapa;
            EscritorArquivo e = GeraSpedFiscal(ConexaoBanco, p);
            // The boxes are named before the failures are scanned, as the scan looks for a failure
            // that carries a box name. A refused DT_VCTO of E116 is thus found as "Data de
            // recolhimento".
            for (const auto& c : caixas)
                e.nomeiaCaixa(u"E116"_s, QString::fromUtf16(c.campo), c.nome);
            for (const FalhaArquivo& f : e.falhas())
                if (!f.caixa.isEmpty()) {
                    recusada = f.caixa;
                    break;
                }
            return e;
        },
        ArquivoDoCaminhoSped(txtCaminho->text(), NomeArquivoSpedFiscal(NomeEmpresaAtual, aberta_)),
        u"Registro Gerado. Esse arquivo está localizado em: "_s);
    if (gerado)
        return;
    // When no failure named a box, recusada is still empty and matches none of the names, so the
    // focus stays where it is.
    for (const auto& c : caixas)
        if (c.nome == recusada)
            c.caixa->setFocus(Qt::OtherFocusReason);
}
