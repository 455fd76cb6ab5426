#include "VarianteImportacao.h"

using namespace Qt::StringLiterals;

namespace {

// A note of an issuer of the simplified regime, refused by the presumed-profit issued imports.
const QString MensagemCsosn = u"Esta é uma Nota Fiscal do Consumidor referente ao Raziviv "
                              "Nacional, deve ser importada em seu devido módulo."_s;

VarianteImportacao Saida()
{
    VarianteImportacao v;
    v.janela = JanelaImportacao::LoteSaida;
    v.nome = u"frmLoteXML"_s;
    v.titulo = u"Importação de NF-e de Saída (.xml)"_s;
    v.indicadorES = u"S"_s;
    v.tipo = u"CLIE"_s;
    v.tipoParcela = u"S"_s;
    v.emitente = PapelEmitente::EstabelecimentoAtual;
    v.destinatario = PapelDestinatario::Cliente;
    v.mensagemEncerrado = u"A data de saída da nota refere-se a um período já encerrado, para "
                          "importá-la, reabra o exercício correspondente."_s;
    v.mensagemSubstituicao =
        u"Esta ferramenta não contempla, ainda, notas de saída de substituto tributário."_s;
    v.substituicaoNomeiaArquivo = ArquivoNaRecusa::PorCsosn;
    v.fimInconsistencia = u" , por favor, anote seu nome e cadastre-a manualmente"_s;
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
                          "para importá-las, reabra o exercício correspondente."_s;
    v.mensagemSubstituicao =
        u"Esta ferramenta não contempla, ainda, notas de entrada de substituto tributário."_s;
    v.fimInconsistencia = u" , por favor cadastre-a manualmente"_s;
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
    v.cstComCredito = u"000"_s;
    v.baseComCredito = 0;
    return v;
}

// Consumer notes (NFC-e) issued by the company: an issued batch of its own window, the model as
// the file names it.
VarianteImportacao ConsumidorFinal()
{
    VarianteImportacao v = Saida();
    v.janela = JanelaImportacao::LoteNFC;
    v.nome = u"frmLoteXMLNFC"_s;
    v.titulo = u"Importação de NFC-e de Saída (.xml)"_s;
    v.complemento = u"NOTA AO CONSUMIDOR"_s;
    v.estrangeiroComoConsumidor = true;
    v.contingenciaDaEmissao = false;
    v.dataDeSaidaDoArquivo = true;
    return v;
}

// Municipal service notes (ABRASF): received (the provider is a supplier, the complement asked
// for each note with its entry date and CFOP) or issued (the taker is a customer).
VarianteImportacao Servico(bool entrada)
{
    VarianteImportacao v;
    v.janela = entrada ? JanelaImportacao::ServicoEntrada : JanelaImportacao::ServicoSaida;
    v.nome = entrada ? u"frmXMLNFsMunEntrada"_s : u"frmXMLNFsMunSaida"_s;
    v.legenda =
        entrada ? u"Abrasf - Nota de Serviço de Entrada"_s : u"Abrasf - Nota de Serviço de Saída"_s;
    v.titulo =
        entrada ? u"NF-e de Serviços (.xml) - Entrada"_s : u"NF-e de Serviços (.xml) - Saída"_s;
    v.aviso = u"Somente modelo ABRASF"_s;
    v.servico = true;
    v.complementoPorNota = entrada;
    v.indicadorES = entrada ? u"E"_s : u"S"_s;
    v.tipo = entrada ? u"FORN"_s : u"CLIE"_s;
    v.emitente = entrada ? PapelEmitente::Fornecedor : PapelEmitente::EstabelecimentoAtual;
    v.destinatario = entrada ? PapelDestinatario::EstabelecimentoAtual : PapelDestinatario::Cliente;
    v.baseDoItem = false;
    v.cfopDoItem = false;
    v.especieDoArquivo = false;
    v.especieFixa = u"00"_s;
    v.dataDeSaidaDoArquivo = true; // the received note's entry date, typed in the complement
    v.mensagemEncerrado = entrada ? Entrada(false).mensagemEncerrado : Saida().mensagemEncerrado;
    v.rotuloData = entrada ? u"Data de Entrada"_s : u"Data de Saída"_s;
    v.entSai = entrada ? u"Ent"_s : u"Sai"_s;
    v.complemento = entrada ? u"NOTA DE ENTRADA"_s : u"NOTA DE SAÍDA"_s;
    v.dataHabilitada = entrada;
    v.pedeCfopCst = true;
    v.pedeCfop = entrada;
    v.cfopInicial = u"1933"_s;
    v.cstInicial = u"001"_s;
    v.baseInicial = 2;
    v.tipoItemFixo = u"09"_s;
    v.botaoPortal = false;
    return v;
}

// One consumer note the company issued, checked when it is chosen; the complement is asked at the
// end of its identification with the note's nature as the history.
VarianteImportacao ConsumidorUnica(Programa programa)
{
    VarianteImportacao v = ConsumidorFinal();
    v.janela = JanelaImportacao::NFCUnica;
    v.nome = u"frmXMLNFC"_s;
    v.titulo = u"Importação de NFC-e (.xml)"_s;
    v.temInstrucoes = false;
    v.especieFixa = u"65"_s;
    v.arquivoUnico = true;
    v.regraAno = RegraAno::DesdeOAnoPassado;
    v.mensagemEncerrado = u"A data de entrada da nota refere-se a um período já encerrado, para "
                          "importá-la, reabra o exercício correspondente."_s;
    v.substituicaoNomeiaArquivo = ArquivoNaRecusa::Nunca;
    v.fimInconsistencia = u", por favor cadastre-a manualmente"_s;
    v.inutilizacaoAntesDoModelo = programa == Programa::Tervano;
    v.portalNaPaginaNFe = programa != Programa::Orlumo;
    v.descricaoSemApostrofos = true;
    v.substituicaoSemBase = true;
    return v;
}

// What the windows of one file share: the batch row's, their own texts, the exit date however
// the file writes it, and the window closing after its note.
VarianteImportacao UmArquivo(VarianteImportacao v, JanelaImportacao janela, const QString& nome)
{
    v.janela = janela;
    v.nome = nome;
    v.rotuloEscolha = u"Escolha o arquivo .xml para importá-lo"_s;
    v.conjuntosGravados = true;
    v.dataDeSaidaDoArquivo = true;
    // Refused at "Importar" before the complement is asked, the message names the chosen file.
    v.substituicaoNomeiaArquivo = ArquivoNaRecusa::Sempre;
    v.mensagemEncerrado = u"A data de entrada da nota refere-se a um período já encerrado, para "
                          "importá-la, reabra o exercício correspondente."_s;
    v.mensagemEstrutura = u"Parece que a nota possui um erro de estrutura, por favor lance-a no "
                          "sistema manualmente"_s;
    v.fechaAoImportar = true;
    return v;
}

// frmXML: one issued note, tested when its path is set.
VarianteImportacao ArquivoSaida()
{
    VarianteImportacao v = UmArquivo(Saida(), JanelaImportacao::ArquivoSaida, u"frmXML"_s);
    v.titulo = u"Importação de NF-e de Saída (.xml)"_s;
    v.modeloExigido = u"55"_s;
    v.anosAnteriores = 1;
    v.encerradoNoCaminho = true;
    v.substituicaoNoCaminho = true;
    return v;
}

// frmXMLEntrada: one received note; the complement gives its entry date and history.
VarianteImportacao ArquivoEntrada()
{
    VarianteImportacao v =
        UmArquivo(Entrada(false), JanelaImportacao::ArquivoEntrada, u"frmXMLEntrada"_s);
    v.tituloDialogoArquivo = u"Importando arquivo de Backup"_s;
    v.anosAnteriores = 0;
    v.dataVisivel = true;
    v.historicoDoComplemento = true;
    v.historicoPelaNatureza = true;
    v.dataDoComplemento = true;
    v.cfopPelaUf = true;
    v.fechaPainel = false;
    return v;
}

// The older one-pass import of one issued note: one ICMS row an item, PIS and COFINS at their
// usual rates only, no instalments, no NF-e columns.
VarianteImportacao UmaPassagem()
{
    VarianteImportacao v = Saida();
    v.janela = JanelaImportacao::UmaPassagem;
    v.nome = u"cmdImporta"_s;
    v.mensagemSubstituicao.clear();
    v.dataDeSaidaDoArquivo = true;
    v.especieFixa = u"55"_s;
    v.nomeiaOutraEmpresa = false;
    v.titularLimpaCaminho = false;
    v.umTributoPorItem = true;
    v.aliquotaPisContada = u"0.65"_s;
    v.aliquotaCofinsContada = u"3.00"_s;
    v.colunasNFe = false;
    v.tipoFreteFixo = u"9"_s;
    v.comParcelas = false;
    v.produtoPelaDescricao = true;
    v.destinatarioResumido = true;
    v.serieZeroVazia = true;
    return v;
}

// The presumed-profit programs' rows: the books' flags, and what their batches do otherwise.
VarianteImportacao LucroPresumido(VarianteImportacao v, Programa programa)
{
    v.ss = false;
    v.lp = true;
    switch (v.janela) {
    case JanelaImportacao::LoteSaida:
        v.portalNFe = programa != Programa::Orlumo;
        v.titulo = u"Importação de NF-e de Saída"_s;
        v.aviso = u"e NFC-e (.xml)"_s;
        v.mensagemCsosn = MensagemCsosn;
        v.dataDeSaidaDoArquivo = programa != Programa::Orlumo;
        break;
    case JanelaImportacao::LoteEntrada:
        v.cfopInicial = u"1102"_s;
        v.regrasDeCredito = true;
        v.dataDeSaidaDoArquivo = true;
        v.fechaPainel = false;
        v.fechaAoConcluir = true;
        v.portalNFe = programa != Programa::Orlumo;
        break;
    case JanelaImportacao::LoteNFC:
        v.especieFixa = u"65"_s; // whatever the file's model
        break;
    case JanelaImportacao::ArquivoSaida:
        // Every refusal of the chosen file empties the path; the ICMS substitution by its CST
        // and any CSOSN (a note of the simplified regime) are refused there.
        v.caminhoSempreLimpo = true;
        v.substituicaoPorCst = true;
        v.mensagemCsosn = MensagemCsosn;
        break;
    case JanelaImportacao::ArquivoEntrada:
        v.complemento = u"COMPRA"_s;
        v.historicoPelaNatureza = false;
        v.ufDoCadastroDaEmpresa = true;
        v.avisoAnoDaEmissao = u"Esta nota não foi lançada este ano. Por favor selecione apenas "
                              "notas do ano vigente."_s;
        v.contingenciaDaEntrada = true;
        v.diferimentoDoArquivo = true;
        v.portalNaPaginaNFe = programa != Programa::Orlumo;
        break;
    case JanelaImportacao::LoteEntradaEspecial:
    case JanelaImportacao::UmaPassagem:
    case JanelaImportacao::ServicoEntrada:
    case JanelaImportacao::ServicoSaida:
    case JanelaImportacao::NFCUnica:
        break;
    }
    return v;
}

VarianteImportacao DoPrograma(VarianteImportacao v, Programa programa)
{
    if (programa == Programa::Brevant || programa == Programa::Orlumo)
        return LucroPresumido(std::move(v), programa);
    return v;
}

constexpr int Janelas = 10;

struct TabelaVariantes {
    VarianteImportacao linhas[3][Janelas];
    TabelaVariantes()
    {
        const Programa programas[3] = {Programa::Tervano, Programa::Brevant, Programa::Orlumo};
        for (int p = 0; p < 3; ++p) {
            linhas[p][0] = DoPrograma(Saida(), programas[p]);
            linhas[p][1] = DoPrograma(Entrada(false), programas[p]);
            linhas[p][2] = DoPrograma(Entrada(true), programas[p]);
            linhas[p][3] = DoPrograma(ConsumidorFinal(), programas[p]);
            linhas[p][4] = DoPrograma(ArquivoSaida(), programas[p]);
            linhas[p][5] = DoPrograma(ArquivoEntrada(), programas[p]);
            linhas[p][6] = DoPrograma(UmaPassagem(), programas[p]);
            linhas[p][7] = DoPrograma(Servico(true), programas[p]);
            linhas[p][8] = DoPrograma(Servico(false), programas[p]);
            linhas[p][9] = DoPrograma(ConsumidorUnica(programas[p]), programas[p]);
        }
    }
};

} // namespace

const VarianteImportacao& Variante(JanelaImportacao janela, Programa programa)
{
    static const TabelaVariantes tabela;
    const int linha = programa == Programa::Brevant ? 1 : programa == Programa::Orlumo ? 2 : 0;
    return tabela.linhas[linha][int(janela)];
}
