#include "mapeamento/VarianteImportacao.h"

using namespace Qt::StringLiterals;

namespace {

VarianteImportacao Saida()
{
    VarianteImportacao v;
    v.janela = JanelaImportacao::LoteSaida;
    v.nome = u"frmLoteXML"_s;
    v.titulo = u"Importação de NF-e de Saída(.xml)"_s;
    v.indicadorES = u"S"_s;
    v.tipo = u"CLIE"_s;
    v.tipoParcela = u"S"_s;
    v.emitente = PapelEmitente::EstabelecimentoAtual;
    v.destinatario = PapelDestinatario::Cliente;
    v.mensagemEncerrado = u"A data de saída da nota refere-se a um período já encerrado, para "
                          "importá-la, reabrá o exercício correspondente."_s;
    v.mensagemSubstituicao =
        u"Esta ferramenta não contempla, ainda, notas de saída de substituto tributário."_s;
    v.substituicaoNomeiaArquivo = true;
    v.fimInconsistencia = u" , por favor, anote seu nome e cadastre ela manualmente"_s;
    v.rotuloData = u"Data de Saída"_s;
    v.entSai = u"Sai"_s;
    v.complemento = u"NOTA DE SAÍDA"_s;
    v.temInstrucoes = true;
    return v;
}

VarianteImportacao Entrada(bool especial)
{
    VarianteImportacao v;
    v.janela = especial ? JanelaImportacao::LoteEntradaEspecial : JanelaImportacao::LoteEntrada;
    v.nome = especial ? u"frmLoteXMLEntradaEspecial"_s : u"frmLoteXMLEntrada"_s;
    v.titulo = especial ? u"NF-e de Entrada - Especial (.xml)"_s
                        : u"Importação de NF-e de Entrada (.xml)"_s;
    if (especial)
        v.aviso = u"ATENÇÃO: Destinatário sempre será a empresa logada!"_s;
    v.indicadorES = u"E"_s;
    v.tipo = u"FORN"_s;
    v.tipoParcela = u"E"_s;
    v.emitente = especial ? PapelEmitente::PessoaDaEmpresa : PapelEmitente::Fornecedor;
    v.destinatario =
        especial ? PapelDestinatario::Fornecedor : PapelDestinatario::EstabelecimentoAtual;
    v.baseDoItem = false;
    v.cfopDoItem = false;
    v.especieDoArquivo = false;
    v.encerradoTerminaLote = true;
    v.mensagemEncerrado = u"A data de entrada das notas refere-se a um período já encerrado, "
                          "para importá-las, reabrá o exercício correspondente."_s;
    v.mensagemSubstituicao =
        u"Esta ferramenta não contempla, ainda, notas de entrada de substituto tributário."_s;
    v.fimInconsistencia = u" , por favor cadastre ela manualmente"_s;
    v.fechaPainel = true;
    v.rotuloData = u"Data de Entrada"_s;
    v.entSai = u"Ent"_s;
    v.complemento = u"NOTA DE ENTRADA"_s;
    v.dataHabilitada = true;
    v.dataVisivel = false;
    v.pedeCfopCst = true;
    v.cfopInicial = u"0000"_s;
    v.cstInicial = u"090"_s;
    v.baseInicial = 2;
    return v;
}

// The regime flags of the running program's books.
VarianteImportacao DoPrograma(VarianteImportacao v, Programa programa)
{
    v.ss = programa != Programa::Brevant && programa != Programa::Orlumo;
    v.lp = !v.ss;
    return v;
}

} // namespace

const VarianteImportacao& Variante(JanelaImportacao janela, Programa programa)
{
    static const VarianteImportacao tabela[2][3] = {
        {DoPrograma(Saida(), Programa::Tervano), DoPrograma(Entrada(false), Programa::Tervano),
         DoPrograma(Entrada(true), Programa::Tervano)},
        {DoPrograma(Saida(), Programa::Brevant), DoPrograma(Entrada(false), Programa::Brevant),
         DoPrograma(Entrada(true), Programa::Brevant)},
    };
    const int linha = programa == Programa::Brevant || programa == Programa::Orlumo ? 1 : 0;
    return tabela[linha][int(janela)];
}
