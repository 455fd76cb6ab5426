#include "frmRelDarfLP.h"

#include "books/telas/ControlesLivro.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"

#include <QImage>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

SlipDARF MontaDARF(const DadosDARF& d, const EmpresaDARF& empresa, const TaxaSelicDoMes& taxa)
{
    SlipDARF slip;
    CamposDARF& c = slip.campos;
    const PrazoDARF prazo = PrazoDoTributo(d.tributo, d.periodo, d.ano);
    Encargos encargos;
    if (d.pagamento) {
        encargos = CalculaEncargos(d.principal, prazo.vencimento, *d.pagamento, taxa);
        if (!encargos.erro.isEmpty()) {
            slip.erro = encargos.erro;
            return slip;
        }
        c.validade = u"Válido para pagamento até o dia "_s + TextoDataLivro(*d.pagamento);
    }
    c.nome = empresa.nome.left(40);
    c.telefone = empresa.telefone;
    c.periodo = TextoDataLivro(prazo.periodo);
    QString cnpj = empresa.cnpj;
    c.cnpj = cnpj.isEmpty() ? QString() : FormataCNPJ(cnpj);
    c.codigo = CodigoReceita(d.tributo);
    c.vencimento = TextoDataLivro(prazo.vencimento);
    c.principal = TextoValor(d.principal);
    c.multa = TextoValor(encargos.multa);
    c.juros = TextoValor(encargos.juros);
    c.total = TextoValor(d.principal + encargos.multa + encargos.juros);
    return slip;
}

void ModeloDARF::desenhaPagina(CanvasRelatorio& canvas, int, Destino) const
{
    Emitir(canvas, 0);
    canvas.retangulo(15, 148, 197, 148);
    Emitir(canvas, 105);
}

namespace {

// Writes a text at (x, y) inside a cell whose right border stands at `borda`: a text that would
// reach the border at its size is written at the largest half point that leaves a clear margin.
void ImprimeNaCelula(CanvasRelatorio& c, double x, double y, const QString& texto, double borda)
{
    constexpr double Margem = 2;
    const double tamanho = c.estilo().tamanho;
    while (c.estilo().tamanho > 4 && x + c.largura(texto) + Margem > borda)
        c.tamanho(c.estilo().tamanho - 0.5);
    c.imprimeEm(x, y, texto);
    c.tamanho(tamanho);
}

// The right borders of the slip's cells: the left half, the captions of boxes 02 to 10 and the
// whole right half (box 11).
constexpr double BordaEsquerda = 106;
constexpr double BordaLegendas = 153;
constexpr double BordaDireita = 197;

} // namespace

void ModeloDARF::Emitir(CanvasRelatorio& c, double y) const
{
    c.retangulo(15, y + 50, 197, y + 141);
    c.retangulo(15, y + 86, 106, y + 86);
    c.retangulo(15, y + 98, 106, y + 98);
    c.retangulo(106, y + 50, 106, y + 141);
    c.retangulo(153, y + 50, 153, y + 122);
    for (int k = 0; k <= 8; ++k)
        c.retangulo(106, y + 58 + 8 * k, 197, y + 58 + 8 * k);
    static const QImage brasao(u":/darf/brasao.png"_s);
    c.figura(QRectF(16, y + 51, 20, 22), brasao);

    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    ImprimeNaCelula(c, 39, y + 54, u"MINISTÉRIO DA FAZENDA"_s, BordaEsquerda);
    c.tamanho(8);
    ImprimeNaCelula(c, 39, y + 62, u"SECRETARIA DA RECEITA FEDERAL DO BRASIL"_s, BordaEsquerda);
    c.fonte(u"Tahoma"_s, 7);
    c.negrito(true);
    ImprimeNaCelula(c, 43, y + 71, u"Documento de Arrecadação"_s, BordaEsquerda);
    c.fonte(u"Arial"_s, 14);
    c.negrito(true);
    c.imprimeEm(41, y + 80, u"DARF"_s);

    c.tamanho(13);
    c.imprimeEm(16, y + 86, u"01"_s);
    c.tamanho(7);
    c.negrito(false);
    ImprimeNaCelula(c, 22, y + 87, u"NOME DA EMPRESA/TELEFONE"_s, BordaEsquerda);
    const QStringList legendas{
        u"PERÍODO DE APURAÇÃO"_s, u"NÚMERO CNPJ"_s,
        u"CÓDIGO DA RECEITA"_s,   u"NÚMERO DE REFERÊNCIA"_s,
        u"DATA DE VENCIMENTO"_s,  u"VALOR DO PRINCIPAL"_s,
        u"VALOR DA MULTA"_s,      u"VALOR DOS JUROS"_s,
        u"VALOR TOTAL"_s,         u"AUTENTICAÇÃO BANCÁRIA - (Somente 1ª e 2ª vias)"_s};
    for (int k = 0; k <= 9; ++k) {
        c.fonte(u"Arial"_s, 13);
        c.negrito(true);
        c.imprimeEm(107, y + 50 + 8 * k, u"%1"_s.arg(k + 2, 2, 10, QLatin1Char('0')));
        c.tamanho(7);
        c.negrito(false);
        ImprimeNaCelula(c, 114, y + 51 + 8 * k, legendas[k], k < 9 ? BordaLegendas : BordaDireita);
    }
    c.fonte(u"Arial"_s, 10);
    c.negrito(true);
    ImprimeNaCelula(c, 16, y + 92, campos_.nome, BordaEsquerda);
    ImprimeNaCelula(c, 16, y + 100, campos_.telefone, BordaEsquerda);
    ImprimeNaCelula(c, 16, y + 122, campos_.validade, BordaEsquerda);
    const QStringList valores{campos_.periodo,    campos_.cnpj,       campos_.codigo,
                              campos_.referencia, campos_.vencimento, campos_.principal,
                              campos_.multa,      campos_.juros,      campos_.total};
    c.tamanho(11);
    for (int k = 0; k <= 8; ++k)
        if (!valores[k].isEmpty())
            c.imprimeDireita(192, y + 52 + 8 * k, valores[k]);
    c.negrito(false);
}

frmRelDarfLP::frmRelDarfLP(CamposDARF campos, QWidget* parent)
    : frmImpressao(u"frmRelDarfLP"_s, MarcaPrograma() + u" - Impressão - DARF"_s,
                   std::make_shared<ModeloDARF>(std::move(campos)), parent)
{
}

void AbreDARF(const DadosDARF& dados)
{
    SlipDARF slip;
    const bool lido = SemFalhaBanco([&] {
        EmpresaDARF empresa;
        QSqlQuery q = ExecutaSQL(ConexaoBanco,
                                 u"SELECT nome_empresa, telefone1, CNPJ FROM empresas "
                                 "WHERE codigo_empresa = ?"_s,
                                 {CodEmpresaAtual});
        if (q.next())
            empresa = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        slip = MontaDARF(dados, empresa, TaxasDoBanco(ConexaoBanco));
    });
    if (!lido)
        return;
    if (!slip.erro.isEmpty()) {
        Mensagem(slip.erro, BotoesMensagem::Ok, IconeMensagem::Critico);
        return;
    }
    MostraJanela(new frmRelDarfLP(slip.campos, JanelaPrincipal()), true);
}
