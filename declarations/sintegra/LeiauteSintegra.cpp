#include "LeiauteSintegra.h"

#include "declarations/arquivo/EscritorArquivo.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

// The types record 90 totals, in its order, with the registers each one counts.
const QList<QPair<QString, QStringList>>& TiposTotalizados()
{
    static const QList<QPair<QString, QStringList>> tipos = {
        {u"50"_s, {u"50"_s}},           {u"51"_s, {u"51"_s}}, {u"54"_s, {u"54"_s}},
        {u"61"_s, {u"61"_s, u"61R"_s}}, {u"70"_s, {u"70"_s}}, {u"71"_s, {u"71"_s}},
        {u"74"_s, {u"74"_s}},           {u"75"_s, {u"75"_s}},
    };
    return tipos;
}

// The pairs of record 90 for the counts given; the general total counts record 90 itself.
QString TotaisRegistro90(const std::function<int(const QString&)>& linhas, int total)
{
    QString pares;
    for (const auto& [tipo, registros] : TiposTotalizados()) {
        int n = 0;
        for (const QString& r : registros)
            n += linhas(r);
        if (n > 0)
            pares += tipo + QString::number(n).rightJustified(8, u'0');
    }
    return pares + u"99"_s + QString::number(total + 1).rightJustified(8, u'0');
}

QList<Registro> Registros()
{
    const auto cnpj = [] { return CampoDigitos(u"CNPJ"_s, 14); };
    const auto ie = [] {
        return Obrigatorio(CampoTexto(u"Inscrição estadual"_s, 14, CorteCampo::Falha));
    };
    const auto uf = [] { return Obrigatorio(CampoTexto(u"UF"_s, 2, CorteCampo::Falha)); };
    const auto modelo = [] { return Obrigatorio(CampoCodigo(u"Modelo"_s, 2)); };
    const auto numero = [] { return Obrigatorio(CampoDigitos(u"Número"_s, 6, CorteCampo::Fim)); };
    const auto cfop = [] { return Obrigatorio(CampoDigitos(u"CFOP"_s, 4)); };
    const auto valor = [](const QString& nome, int tamanho) {
        return CampoNumero(nome, tamanho, 2);
    };
    const auto produto = [] { return CampoCodigo(u"Código do produto"_s, 14); };
    return {
        {u"10"_s,
         {Obrigatorio(CampoDigitos(u"CNPJ"_s, 14)), ie(), CampoTexto(u"Razão social"_s, 35),
          CampoTexto(u"Município"_s, 30), uf(), CampoDigitos(u"Fax"_s, 10, CorteCampo::Inicio),
          CampoData(u"Data inicial"_s), CampoData(u"Data final"_s), CampoFixo(u"3"_s),
          CampoFixo(u"3"_s), CampoFixo(u"1"_s)}},
        {u"11"_s,
         {CampoTexto(u"Logradouro"_s, 34), CampoDigitos(u"Número"_s, 5, CorteCampo::Inicio),
          CampoTexto(u"Complemento"_s, 22), CampoTexto(u"Bairro"_s, 15), CampoDigitos(u"CEP"_s, 8),
          CampoTexto(u"Contato"_s, 28), CampoDigitos(u"Telefone"_s, 12, CorteCampo::Fim)}},
        {u"50"_s,
         {cnpj(), ie(), CampoData(u"Data"_s), uf(), modelo(), CampoTexto(u"Série"_s, 3), numero(),
          cfop(), Obrigatorio(CampoTexto(u"Emitente"_s, 1, CorteCampo::Falha)),
          valor(u"Valor total"_s, 13), valor(u"Base do ICMS"_s, 13), valor(u"ICMS"_s, 13),
          valor(u"Isenta ou não tributada"_s, 13), valor(u"Outras"_s, 13), valor(u"Alíquota"_s, 4),
          Obrigatorio(CampoTexto(u"Situação"_s, 1, CorteCampo::Falha))}},
        {u"51"_s,
         {cnpj(), ie(), CampoData(u"Data"_s), uf(), CampoTexto(u"Série"_s, 3), numero(), cfop(),
          valor(u"Valor total"_s, 13), valor(u"IPI"_s, 13), valor(u"Isenta ou não tributada"_s, 13),
          valor(u"Outras"_s, 13), CampoBrancos(20),
          Obrigatorio(CampoTexto(u"Situação"_s, 1, CorteCampo::Falha))}},
        {u"54"_s,
         {cnpj(), modelo(), CampoTexto(u"Série"_s, 3), numero(), cfop(),
          CampoTexto(u"CST"_s, 3, CorteCampo::Falha),
          Obrigatorio(CampoDigitos(u"Número do item"_s, 3)), produto(),
          CampoNumero(u"Quantidade"_s, 11, 3), valor(u"Valor do produto"_s, 12),
          valor(u"Desconto"_s, 12), valor(u"Base do ICMS"_s, 12), valor(u"Base do ICMS ST"_s, 12),
          valor(u"IPI"_s, 12), valor(u"Alíquota"_s, 4)}},
        {u"61"_s,
         {CampoBrancos(14), CampoBrancos(14), CampoData(u"Data de emissão"_s), modelo(),
          CampoTexto(u"Série"_s, 3), CampoTexto(u"Subsérie"_s, 2),
          Obrigatorio(CampoDigitos(u"Número inicial"_s, 6, CorteCampo::Fim)),
          Obrigatorio(CampoDigitos(u"Número final"_s, 6, CorteCampo::Fim)),
          valor(u"Valor total"_s, 13), valor(u"Base do ICMS"_s, 13), valor(u"ICMS"_s, 12),
          valor(u"Isenta ou não tributada"_s, 13), valor(u"Outras"_s, 13), valor(u"Alíquota"_s, 4),
          CampoBrancos(1)}},
        {u"61R"_s,
         {Obrigatorio(CampoDigitos(u"Mês e ano"_s, 6)), Obrigatorio(produto()),
          CampoNumero(u"Quantidade"_s, 13, 3), valor(u"Valor bruto"_s, 16),
          valor(u"Base do ICMS"_s, 16), valor(u"Alíquota"_s, 4), CampoBrancos(54)}},
        {u"70"_s,
         {cnpj(), ie(), CampoData(u"Data"_s), uf(), modelo(), CampoTexto(u"Série"_s, 1),
          CampoTexto(u"Subsérie"_s, 2), numero(), cfop(), valor(u"Valor total"_s, 13),
          valor(u"Base do ICMS"_s, 14), valor(u"ICMS"_s, 14),
          valor(u"Isenta ou não tributada"_s, 14), valor(u"Outras"_s, 14),
          Obrigatorio(CampoDigitos(u"Modalidade do frete"_s, 1)),
          Obrigatorio(CampoTexto(u"Situação"_s, 1, CorteCampo::Falha))}},
        {u"71"_s,
         {cnpj(), ie(), CampoData(u"Data"_s), uf(), modelo(), CampoTexto(u"Série"_s, 1),
          CampoTexto(u"Subsérie"_s, 2), numero(), uf(), cnpj(), ie(),
          CampoData(u"Data da nota fiscal"_s),
          Obrigatorio(CampoCodigo(u"Modelo da nota fiscal"_s, 2)),
          CampoTexto(u"Série da nota fiscal"_s, 3),
          Obrigatorio(CampoDigitos(u"Número da nota fiscal"_s, 6, CorteCampo::Fim)),
          valor(u"Valor da nota fiscal"_s, 14), CampoBrancos(12)}},
        {u"74"_s,
         {CampoData(u"Data do inventário"_s), Obrigatorio(produto()),
          CampoNumero(u"Quantidade"_s, 13, 3), valor(u"Valor total"_s, 13),
          Obrigatorio(CampoDigitos(u"Posse das mercadorias"_s, 1)), CampoFixo(u"00000000000000"_s),
          CampoBrancos(14), CampoBrancos(2), CampoBrancos(45)}},
        {u"75"_s,
         {CampoData(u"Data inicial"_s), CampoData(u"Data final"_s), Obrigatorio(produto()),
          CampoTexto(u"NCM"_s, 8, CorteCampo::Falha), CampoTexto(u"Descrição"_s, 53),
          CampoTexto(u"Unidade"_s, 6), valor(u"Alíquota do IPI"_s, 5),
          valor(u"Alíquota do ICMS"_s, 4), valor(u"Redução da base"_s, 5),
          valor(u"Base do ICMS ST"_s, 13)}},
        {u"90"_s,
         {Obrigatorio(CampoDigitos(u"CNPJ"_s, 14)), ie(), CampoTexto(u"Totais"_s, 95),
          CampoFixo(u"1"_s)}},
    };
}

// The order the layout and the validator require: the types in the order of the layout, and
// the document records 50, 51 and 70 in ascending order of their date.
QStringList ConfereOrdemSintegra(const QList<Leiaute::LinhaLida>& linhas)
{
    QStringList tipos;
    for (const Registro& r : Registros())
        tipos << r.codigo;
    static const QStringList comData = {u"50"_s, u"51"_s, u"70"_s};
    QStringList erros;
    qsizetype tipoAnterior = -1;
    QString dataAnterior;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const Leiaute::LinhaLida& l = linhas.at(n);
        const qsizetype tipo = tipos.indexOf(l.codigo);
        if (tipo < 0)
            continue; // an unknown register is named by the structural check
        if (tipo < tipoAnterior) {
            erros << u"linha %1: registro %2 depois do registro %3"_s.arg(n + 1).arg(
                l.codigo, tipos.at(tipoAnterior));
            continue;
        }
        if (tipo != tipoAnterior)
            dataAnterior.clear();
        tipoAnterior = tipo;
        if (!comData.contains(l.codigo) || l.campos.size() < 3)
            continue;
        const QString data = l.campos.at(2);
        if (data < dataAnterior)
            erros << u"linha %1: registro %2 de %3 depois de um de %4"_s.arg(n + 1).arg(
                l.codigo, data, dataAnterior);
        dataAnterior = data;
    }
    return erros;
}

QString SemPontuacao(QString texto)
{
    return texto.remove(u'.').remove(u'-').remove(u'/');
}

} // namespace

QString InscricaoSintegra(const QString& inscricao)
{
    const QString limpa = SemPontuacao(inscricao.trimmed());
    return limpa.isEmpty() || limpa == u"0"_s ? u"ISENTO"_s : limpa;
}

QString InscricaoEmpresaSintegra(const QString& inscricao)
{
    return SemPontuacao(inscricao.trimmed());
}

Leiaute LeiauteSintegra(const QString& cnpj, const QString& inscricao)
{
    Leiaute l;
    l.nome = u"Sintegra"_s;
    l.forma = FormaLinha::LarguraFixa;
    l.larguraLinha = 126;
    l.registros = Registros();
    l.fecha = [cnpj, inscricao](EscritorArquivo& e) {
        const QString totais =
            TotaisRegistro90([&e](const QString& r) { return e.linhas(r); }, e.totalLinhas());
        e.escreve(u"90"_s, {cnpj, InscricaoEmpresaSintegra(inscricao), totais});
    };
    l.confereFechamento = [](const QList<Leiaute::LinhaLida>& linhas) {
        QStringList erros;
        QMap<QString, int> contagem;
        for (const Leiaute::LinhaLida& linha : linhas)
            ++contagem[linha.codigo];
        if (linhas.isEmpty() || linhas.last().codigo != u"90"_s || contagem.value(u"90"_s) != 1) {
            erros << u"o arquivo não termina com um único registro 90"_s;
            return erros;
        }
        erros << ConfereOrdemSintegra(linhas);
        const QString esperado = TotaisRegistro90(
            [&contagem](const QString& r) { return contagem.value(r); }, int(linhas.size()) - 1);
        const QString lido = linhas.last().campos.at(2).trimmed();
        if (lido != esperado)
            erros << u"registro 90 com os totais %1, recontados %2"_s.arg(lido, esperado);
        return erros;
    };
    return l;
}
