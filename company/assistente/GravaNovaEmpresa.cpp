#include "assistente/GravaNovaEmpresa.h"

#include "banco/Conexao.h"
#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "banco/Transacao.h"
#include "comum/DadosEmpresa.h"
#include "comum/ListaSocios.h"
#include "programa/Centavos.h"
#include "programa/mod_Inicializacao.h"

#include <functional>

namespace {

double Valor(QString texto)
{
    return ConverteValor(texto);
}

QVariant DataOuNula(const QString& texto)
{
    const QDate d = LeDataDigitada(texto);
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

// Runs one step of the save; a refusal names the step.
void Passo(const QString& nome, const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const ErroBanco& e) {
        throw ErroBanco(QStringLiteral("Não foi possível gravar %1: %2").arg(nome, e.descricao()));
    }
}

void GravaCnaeECnj(QSqlDatabase db, const ClassificacaoNovaEmpresa& c)
{
    if (ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM cnae WHERE subclasse = ?"), {c.cnae})
            .toInt() == 0)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO cnae (secao, subclasse, subclasse1, denominacao) "
                                  "VALUES ('MOD', ?, ?, ?)"),
                   {c.cnae, c.cnae, c.descCnae.trimmed()});
    else
        ExecutaSQL(db,
                   QStringLiteral("UPDATE cnae SET denominacao = ? WHERE secao = 'MOD' AND "
                                  "subclasse = ?"),
                   {c.descCnae.trimmed(), c.cnae});
    if (ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM cnj WHERE codigo = ?"), {c.codNatJur})
            .toInt() == 0)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO cnj (secao, codigo, descricao) VALUES (?, ?, ?)"),
                   {c.codNatJur.left(1), c.codNatJur, c.natJur.trimmed()});
    else
        ExecutaSQL(db, QStringLiteral("UPDATE cnj SET descricao = ? WHERE codigo = ?"),
                   {c.natJur.trimmed(), c.codNatJur});
}

double ReceitaAnoAnterior(const QVector<FaturamentoNovaEmpresa>& meses)
{
    qint64 soma = 0;
    for (const FaturamentoNovaEmpresa& m : meses)
        soma += Centavos(Valor(m.valor));
    return double(soma) / 100.0;
}

int InsereEmpresa(QSqlDatabase db, const RascunhoNovaEmpresa& r)
{
    const ClassificacaoNovaEmpresa& c = r.classificacao;
    const IdentificacaoNovaEmpresa& i = r.identificacao;
    QString dataRegistro = i.dataRegistro;
    if (r.semFins && dataRegistro.trimmed().isEmpty())
        dataRegistro = QStringLiteral("01/01/1930");
    const QVariantList valores = {c.codNatJur,
                                  c.cnae,
                                  c.contrato,
                                  i.nome,
                                  i.tipoLogradouro,
                                  i.logradouro,
                                  i.numero,
                                  i.complemento,
                                  SiglaUF(i.estado),
                                  QString(i.cep).remove(u'-'),
                                  i.bairro,
                                  i.cidade,
                                  DataOuNula(i.inicioAtividade),
                                  SemPontuacao(i.cnpj),
                                  i.inscricaoMunicipal,
                                  SemPontuacao(i.inscricaoEstadual),
                                  QStringLiteral("Nenhuma Delas"),
                                  i.enquadramento,
                                  i.ddd1,
                                  i.telefone1,
                                  i.ddd2,
                                  i.telefone2,
                                  i.email,
                                  i.caixaPostal,
                                  SiglaUF(i.estadoContato),
                                  QString(i.cepContato).remove(u'-'),
                                  i.site,
                                  Valor(c.capital),
                                  Valor(c.ativosExt),
                                  i.codMunicipio,
                                  i.nire,
                                  DataOuNula(dataRegistro),
                                  c.parcelamento,
                                  CodigoTipoAtividade(c.tipoAtividade),
                                  QStringLiteral("Sim"),
                                  SemPontuacao(i.registroCartorio),
                                  c.creditoIcms,
                                  c.creditoIpi,
                                  i.codMuniIbge,
                                  ReceitaAnoAnterior(r.faturamento),
                                  NumeroAnexo(c.anexo)};
    QStringList marcas;
    for (qsizetype n = 0; n < valores.size(); ++n)
        marcas << QStringLiteral("?");
    return ValorSQL(
               db,
               QStringLiteral(
                   "INSERT INTO empresas (codigo_natjur, codigo_cnae, contrato, nome_empresa, "
                   "tipologradouro, logradouro, numero, complemento, uf_endereco, cep_endereco, "
                   "bairro, cidade, inicio_atividade, cnpj, inscricao, inscricaoEst, "
                   "EnquadramentoE, Enquadramento, ddd1, telefone1, ddd2, telefone2, email, "
                   "caixapostal, uf_contato, cep_contato, site, capital, ativosext, codmunicipio, "
                   "nire, data_registro, parcelamento, tipoatividade, AbreTela, NRegistroCartorio, "
                   "CreditoIcms, CreditoIpi, codmuniibge, RecBrutAnoAnt, Anexo, SS, Vurozididavad) "
                   "VALUES (") +
                   marcas.join(u',') + QStringLiteral(", TRUE, FALSE) RETURNING codigo_empresa"),
               valores)
        .toInt();
}

void GravaSocios(QSqlDatabase db, int codigo, const QVector<SocioNovaEmpresa>& socios)
{
    for (const SocioNovaEmpresa& s : socios)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO socios (codigo_empresa, ") + ColunasSocioSQL +
                       QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{codigo} + ValoresSocio(s));
}

void GravaParticipacoes(QSqlDatabase db, int codigo,
                        const QVector<ParticipacaoNovaEmpresa>& participacoes)
{
    for (const ParticipacaoNovaEmpresa& p : participacoes)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO participacoes (codempresa, nome_empresa, "
                                  "faturamento_empresa, porcentual_empresa, cpf_socio, "
                                  "FuncSociedade, OptSS) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {codigo, p.empresa, Valor(p.faturamento), Valor(p.percentual),
                    QString(p.cpfSocio).remove(u'.').remove(u'-'), p.funcao, p.optanteSS});
}

void GravaRepresentante(QSqlDatabase db, int codigo, const RepresentanteNovaEmpresa& r)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO representante (codigo_empresa, nome, cpf, ddd1, "
                              "telefone1, ramal1, ddd2, telefone2, ramal2, email, Tratamento, "
                              "CertDigital, RespLegal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "0)"),
               {codigo, r.nome, QString(r.cpf).remove(u'.').remove(u'-'), r.ddd1, r.telefone1,
                r.ramal1, r.ddd2, r.telefone2, r.ramal2, r.email, r.tratamento,
                SemPontuacao(r.certDigital)});
}

void GravaFaturamento(QSqlDatabase db, int codigo, const QVector<FaturamentoNovaEmpresa>& meses)
{
    for (const FaturamentoNovaEmpresa& m : meses) {
        const QDate primeiro(m.ano.toInt(), NumeroMes(m.mes), 1);
        if (!primeiro.isValid())
            throw ErroBanco(QStringLiteral("o mês %1/%2 não é válido").arg(m.mes, m.ano));
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO HistFatSS (CodEmpresa, Data, RecBruta) VALUES "
                                  "(?, ?, ?)"),
                   {codigo, QDate(primeiro.year(), primeiro.month(), primeiro.daysInMonth()),
                    Valor(m.valor)});
    }
}

void GravaEstabelecimentos(QSqlDatabase db, const RascunhoNovaEmpresa& r)
{
    const QString matriz = SemPontuacao(r.identificacao.cnpj).trimmed();
    if (matriz.isEmpty())
        return;
    bool temMatriz = ValorSQL(db,
                              QStringLiteral("SELECT COUNT(*) FROM filiais WHERE cnpj_matriz = ? "
                                             "AND tipo = 'M'"),
                              {matriz})
                         .toInt() > 0;
    for (const EstabelecimentoNovaEmpresa& e : r.estabelecimentos) {
        if (e.tipo == u'M' && temMatriz)
            continue;
        temMatriz = temMatriz || e.tipo == u'M';
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO filiais (cnpj_matriz, cnpj_filial, estado, tipo, "
                                  "codmunicipio, endereco, complemento, cnpj_cgcte, "
                                  "insc_municipal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {matriz, e.cnpj, e.estado, QString(e.tipo), e.codMunicipio, e.endereco,
                    e.complemento, e.inscricaoEstadual, e.inscricaoMunicipal});
    }
}

} // namespace

QString MensagemCNPJRepetido()
{
    return QStringLiteral("Já existe uma empresa ocupando o CNPJ informado.\r"
                          "Por favor, verifique se digitou corretamente o CNPJ.");
}

int GravaNovaEmpresa(QSqlDatabase db, const RascunhoNovaEmpresa& r)
{
    Transacao t(db);
    // Companies are added one at a time: the CNPJ test below holds until the commit.
    if (MotorDe(db) == Motor::PostgreSQL)
        ExecutaSQL(db, QStringLiteral("LOCK TABLE empresas IN SHARE ROW EXCLUSIVE MODE"));
    const QString cnpj = SemPontuacao(r.identificacao.cnpj).trimmed();
    if (!r.semFins &&
        ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM empresas WHERE cnpj = ?"), {cnpj})
                .toInt() > 0)
        throw ErroBanco(MensagemCNPJRepetido());
    int codigo = 0;
    Passo(QStringLiteral("as atividades e naturezas jurídicas"),
          [&] { GravaCnaeECnj(db, r.classificacao); });
    Passo(QStringLiteral("a empresa"), [&] { codigo = InsereEmpresa(db, r); });
    if (!r.semFins) {
        Passo(QStringLiteral("os sócios"), [&] { GravaSocios(db, codigo, r.socios); });
        Passo(QStringLiteral("as participações dos sócios"),
              [&] { GravaParticipacoes(db, codigo, r.participacoes); });
    }
    Passo(QStringLiteral("o responsável pela empresa"),
          [&] { GravaRepresentante(db, codigo, r.representante); });
    Passo(QStringLiteral("o faturamento dos meses anteriores"),
          [&] { GravaFaturamento(db, codigo, r.faturamento); });
    Passo(QStringLiteral("os estabelecimentos"), [&] { GravaEstabelecimentos(db, r); });
    t.confirma();
    return codigo;
}

bool FaturamentoDentroDoLimite(const QVector<qint64>& meses)
{
    const qsizetype n = qMin<qsizetype>(meses.size(), 12);
    qint64 soma = 0;
    for (qsizetype i = meses.size() - n; i < meses.size(); ++i)
        soma += meses[i];
    return n == 0 || soma * 12 <= Centavos(2400000.0) * n;
}
