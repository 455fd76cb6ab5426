/*
 * Turns the wizard's filled draft into database rows. GravaNovaEmpresa first checks the typed
 * numbers, then opens a transaction, tests the CNPJ and runs the writers in order through Passo,
 * which puts the step's name in front of a refusal. The company row comes before the partners,
 * representative and revenue, because they carry the code the database gives it; the
 * establishments are tied to the CNPJ instead. The program picks the regime's columns and the
 * revenue table, and semFins leaves out the CNPJ test, the partners and their holdings.
 * FaturamentoDentroDoLimite stands apart and touches no database.
 */
#include "GravaNovaEmpresa.h"

#include "company/comum/DadosEmpresa.h"
#include "company/comum/ListaSocios.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/Centavos.h"
#include "core/programa/mod_Inicializacao.h"

#include <QRegularExpression>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {

// The writers below read the draft's masked numbers through this function, and
// ExigeValoresNosCampos tests with it too, so the value checked is the value stored. For example
// "1.234,56" gives 1234.56.
double Valor(const QString& texto, const QString& campo, const QString& onde = {})
{
    return ConverteValor(texto, campo, onde);
}

// The numbers of the draft's masked boxes, each with its field (Valor: the last two digits are
// the decimals, an empty box is 0), checked in order against their ranges before anything is
// written: a text that is no such number ("abc", "nan", "1e5") is refused naming the field,
// whatever filled the draft.
void ExigeValoresNosCampos(std::initializer_list<std::pair<QString, QString>> textos,
                           const QString& onde)
{
    static const QRegularExpression digitos(QStringLiteral("^-?\\d*$"));
    for (const auto& [campo, texto] : textos) {
        // Works on a copy, since the original text is still needed for the message and the
        // conversion. "1.234,56%" becomes "123456" and passes, while "1e5" keeps its letter and is
        // refused. An empty box passes the pattern too, as it counts as 0.
        const QString numero = QString(texto).remove(u'%').remove(u'.').remove(u',').trimmed();
        if (!digitos.match(numero).hasMatch())
            throw ErroBanco(RecusaTextoNaoNumero(campo, texto, onde));
        // The range test comes second because it needs a converted number. Fields are handled one
        // by one, so the first bad one in the list is the one reported.
        ExigeNumerosNosCampos({{campo, Valor(texto, campo, onde)}}, onde);
    }
}

QVariant DataOuNula(const QString& texto)
{
    // A text that gives no valid date, an empty one included, is stored as NULL rather than
    // stopping the save. The null still carries the date type, so the driver binds it as a date.
    const QDate d = LeDataDigitada(texto);
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

// Runs one step of the save; a refusal names the step.
void Passo(const QString& nome, const std::function<void()>& passo)
{
    // Only ErroBanco is caught and thrown again with a longer text, such as "Não foi possível
    // gravar os sócios: ..."; other exceptions pass through as they are. Either way the exception
    // leaves GravaNovaEmpresa before its commit.
    try {
        passo();
    } catch (const ErroBanco& e) {
        throw ErroBanco(QStringLiteral("Não foi possível gravar %1: %2").arg(nome, e.descricao()));
    }
}

void GravaCnaeECnj(QSqlDatabase db, const ClassificacaoNovaEmpresa& c)
{
    // The count looks at the subclass in all sections, but the update touches section 'MOD' alone.
    // So a subclass held under another section gets no new row and keeps its description, while
    // one added earlier by the wizard takes the newly typed text.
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
    // Here the update has no section limit: an existing code takes the typed description whatever
    // its section. A new code is filed under its own first character, so "2062" goes into section
    // "2".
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
    // Adds whole cents, so that rounding errors of double do not pile up over the months: 1000.10
    // and 2000.20 add as 100010 + 200020 = 300030 and return 3000.30. No months give 0.
    qint64 soma = 0;
    for (const FaturamentoNovaEmpresa& m : meses)
        soma += Centavos(Valor(m.valor, QStringLiteral("RecBruta")));
    return double(soma) / 100.0;
}

// The company row's columns and values: those every program writes, then the regime's own.
QVector<std::pair<QString, QVariant>> ColunasEmpresa(const RascunhoNovaEmpresa& r,
                                                     Programa programa)
{
    const ClassificacaoNovaEmpresa& c = r.classificacao;
    const IdentificacaoNovaEmpresa& i = r.identificacao;
    // The default date applies just when the activity is semFins and the box is blank; a typed
    // date is kept. For other companies a blank date becomes NULL through DataOuNula.
    QString dataRegistro = i.dataRegistro;
    if (r.semFins && dataRegistro.trimmed().isEmpty())
        dataRegistro = QStringLiteral("01/01/1930");
    QVector<std::pair<QString, QVariant>> colunas = {
        {QStringLiteral("codigo_natjur"), c.codNatJur},
        {QStringLiteral("codigo_cnae"), c.cnae},
        {QStringLiteral("contrato"), c.contrato},
        {QStringLiteral("nome_empresa"), i.nome},
        {QStringLiteral("tipologradouro"), i.tipoLogradouro},
        {QStringLiteral("logradouro"), i.logradouro},
        {QStringLiteral("numero"), i.numero},
        {QStringLiteral("complemento"), i.complemento},
        {QStringLiteral("uf_endereco"), SiglaUF(i.estado)},
        {QStringLiteral("cep_endereco"), QString(i.cep).remove(u'-')},
        {QStringLiteral("bairro"), i.bairro},
        {QStringLiteral("cidade"), i.cidade},
        {QStringLiteral("inicio_atividade"), DataOuNula(i.inicioAtividade)},
        {QStringLiteral("cnpj"), SemPontuacao(i.cnpj)},
        {QStringLiteral("inscricao"), i.inscricaoMunicipal},
        {QStringLiteral("EnquadramentoE"), QStringLiteral("Nenhuma Delas")},
        {QStringLiteral("ddd1"), i.ddd1},
        {QStringLiteral("telefone1"), i.telefone1},
        {QStringLiteral("ddd2"), i.ddd2},
        {QStringLiteral("telefone2"), i.telefone2},
        {QStringLiteral("email"), i.email},
        {QStringLiteral("caixapostal"), i.caixaPostal},
        {QStringLiteral("uf_contato"), SiglaUF(i.estadoContato)},
        {QStringLiteral("cep_contato"), QString(i.cepContato).remove(u'-')},
        {QStringLiteral("site"), i.site},
        {QStringLiteral("capital"), Valor(c.capital, QStringLiteral("capital"))},
        {QStringLiteral("ativosext"), Valor(c.ativosExt, QStringLiteral("ativosext"))},
        {QStringLiteral("codmunicipio"), i.codMunicipio},
        {QStringLiteral("nire"), i.nire},
        {QStringLiteral("data_registro"), DataOuNula(dataRegistro)},
        {QStringLiteral("parcelamento"), c.parcelamento},
        {QStringLiteral("tipoatividade"), CodigoTipoAtividade(c.tipoAtividade)},
        {QStringLiteral("AbreTela"), QStringLiteral("Sim")},
        {QStringLiteral("NRegistroCartorio"), SemPontuacao(i.registroCartorio)},
        {QStringLiteral("CreditoIcms"), c.creditoIcms},
        {QStringLiteral("CreditoIpi"), c.creditoIpi},
        {QStringLiteral("codmuniibge"), i.codMuniIbge},
        {QStringLiteral("Vurozididavad"), false},
    };
    // Tervano's list ends here with an early return, so none of the presumed-profit columns below
    // are named in its insert. The previous year's revenue is summed from the monthly rows,
    // whereas the other programs take it from one typed box.
    if (programa == Programa::Tervano) {
        colunas += {{QStringLiteral("inscricaoEst"), SemPontuacao(i.inscricaoEstadual)},
                    {QStringLiteral("Enquadramento"), i.enquadramento},
                    {QStringLiteral("RecBrutAnoAnt"), ReceitaAnoAnterior(r.faturamento)},
                    {QStringLiteral("Anexo"), NumeroAnexo(c.anexo)},
                    {QStringLiteral("SS"), true}};
        return colunas;
    }
    // Presumed profit: Brevant stores "0" for an empty state registration, Orlumo the text
    // as typed; Orlumo marks the companies it keeps.
    QString inscricaoEst = SemPontuacao(i.inscricaoEstadual);
    if (programa == Programa::Orlumo)
        inscricaoEst = i.inscricaoEstadual;
    else if (inscricaoEst.isEmpty())
        inscricaoEst = QStringLiteral("0");
    // Orlumo's rows carry the Enquadramento text "Brevant" as well, so that column does not tell
    // the two programs apart; the Orlumo column added below does.
    colunas += {
        {QStringLiteral("inscricaoEst"), inscricaoEst},
        {QStringLiteral("Enquadramento"), QStringLiteral("Brevant")},
        {QStringLiteral("RecBrutAnoAnt"), Valor(i.recBrutaAnoAnt, QStringLiteral("RecBrutAnoAnt"))},
        {QStringLiteral("EntidadeFinan"), false},
        {QStringLiteral("LucExterior"), false},
        {QStringLiteral("BenFiscais"), false},
        {QStringLiteral("Factoring"), false},
        {QStringLiteral("Imobiliaria"), false},
        {QStringLiteral("ipi"), i.ipi},
        {QStringLiteral("icms"), i.icms},
        {QStringLiteral("iss"), i.iss},
        {QStringLiteral("LP"), true}};
    if (programa == Programa::Orlumo)
        colunas.append({QStringLiteral("Orlumo"), true});
    return colunas;
}

int InsereEmpresa(QSqlDatabase db, const RascunhoNovaEmpresa& r, Programa programa)
{
    QStringList nomes, marcas;
    QVariantList valores;
    // One loop fills the three lists, so each name, marker and value keeps the same position. A
    // new column is therefore added in ColunasEmpresa alone.
    for (const auto& [coluna, valor] : ColunasEmpresa(r, programa)) {
        nomes << coluna;
        marcas << QStringLiteral("?");
        valores << valor;
    }
    // The names become part of the SQL text, so they must stay constants of the code; the draft's
    // values are bound to the markers. RETURNING hands back the generated code from the insert
    // itself, without a second query that could see another company's row.
    return ValorSQL(db,
                    QStringLiteral("INSERT INTO empresas (") + nomes.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (") + marcas.join(u',') +
                        QStringLiteral(") RETURNING codigo_empresa"),
                    valores)
        .toInt();
}

void GravaSocios(QSqlDatabase db, int codigo, const QVector<SocioNovaEmpresa>& socios)
{
    // The markers are written out by hand: one for the company code, then one for each value of
    // ValoresSocio. ColunasSocioSQL, ValoresSocio and this text must change together and keep the
    // same order.
    for (const SocioNovaEmpresa& s : socios)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO socios (codigo_empresa, ") + ColunasSocioSQL +
                       QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{codigo} + ValoresSocio(s));
}

void GravaParticipacoes(QSqlDatabase db, int codigo,
                        const QVector<ParticipacaoNovaEmpresa>& participacoes)
{
    // The partner is identified by CPF without dots and dash, so 111.222.333-44 is stored as
    // 11122233344. The row refers to the new company by codigo, not to a row of socios.
    for (const ParticipacaoNovaEmpresa& p : participacoes)
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO participacoes (codempresa, nome_empresa, "
                                  "faturamento_empresa, porcentual_empresa, cpf_socio, "
                                  "FuncSociedade, OptSS) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {codigo, p.empresa, Valor(p.faturamento, QStringLiteral("faturamento_empresa")),
                    Valor(p.percentual, QStringLiteral("porcentual_empresa")),
                    QString(p.cpfSocio).remove(u'.').remove(u'-'), p.funcao, p.optanteSS});
}

// The page's certificate document and answer, as it showed them: the digital journal signs
// with them.
void GravaRepresentante(QSqlDatabase db, int codigo, const RepresentanteNovaEmpresa& r)
{
    // The CPF and the certificate document are stored without punctuation, and the
    // legal-representative answer as 1 or 0. The row is written even when the activity is semFins.
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO representante (codigo_empresa, nome, cpf, ddd1, "
                              "telefone1, ramal1, ddd2, telefone2, ramal2, email, Tratamento, "
                              "CertDigital, RespLegal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?)"),
               {codigo, r.nome, QString(r.cpf).remove(u'.').remove(u'-'), r.ddd1, r.telefone1,
                r.ramal1, r.ddd2, r.telefone2, r.ramal2, r.email, r.tratamento,
                SemPontuacao(r.certDigital), r.responsavelLegal ? 1 : 0});
}

void GravaFaturamento(QSqlDatabase db, int codigo, const QVector<FaturamentoNovaEmpresa>& meses)
{
    for (const FaturamentoNovaEmpresa& m : meses) {
        // The first day of the month serves to test the typed month and year and to learn the
        // month's length. A year that is no number becomes 0, which QDate does not accept, so it
        // ends in the error below.
        const QDate primeiro(m.ano.toInt(), NumeroMes(m.mes), 1);
        if (!primeiro.isValid())
            throw ErroBanco(QStringLiteral("o mês %1/%2 não é válido").arg(m.mes, m.ano));
        // Each month is dated its last day: February 2024 is stored as 2024-02-29 and February
        // 2023 as 2023-02-28.
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO HistFatSS (CodEmpresa, Data, RecBruta) VALUES "
                                  "(?, ?, ?)"),
                   {codigo, QDate(primeiro.year(), primeiro.month(), primeiro.daysInMonth()),
                    Valor(m.valor, QStringLiteral("RecBruta"))});
    }
}

// Presumed profit: one row for the whole year before, dated its 31 December.
void GravaReceitaAnoAnterior(QSqlDatabase db, int codigo, const IdentificacaoNovaEmpresa& i)
{
    // The year comes from this computer's clock at the time of the save: a company stored during
    // 2025 gets a row dated 2024-12-31. The whole amount goes into vendas, with servicos and
    // cancelamentos at 0.
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO histfat (codempresa, data, vendas, servicos, "
                              "cancelamentos) VALUES (?, ?, ?, 0, 0)"),
               {codigo, QDate(QDate::currentDate().year() - 1, 12, 31),
                Valor(i.recBrutaAnoAnt, QStringLiteral("RecBrutAnoAnt"))});
}

void GravaEstabelecimentos(QSqlDatabase db, const RascunhoNovaEmpresa& r)
{
    const QString matriz = SemPontuacao(r.identificacao.cnpj).trimmed();
    if (matriz.isEmpty())
        return;
    // filiais is keyed by CNPJ, not by company code, so it may already hold a head office for this
    // one before the company is stored.
    bool temMatriz = ValorSQL(db,
                              QStringLiteral("SELECT COUNT(*) FROM filiais WHERE cnpj_matriz = ? "
                                             "AND tipo = 'M'"),
                              {matriz})
                         .toInt() > 0;
    for (const EstabelecimentoNovaEmpresa& e : r.estabelecimentos) {
        if (e.tipo == u'M' && temMatriz)
            continue;
        // Also remembers a head office written by this very loop. With none stored, a draft
        // listing two 'M' rows and a branch writes the first 'M' and the branch and skips the
        // second 'M'. Rows of other kinds are not tested for duplicates.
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

int GravaNovaEmpresa(QSqlDatabase db, const RascunhoNovaEmpresa& r, Programa programa)
{
    // All the number checks run before the transaction opens, so a mistyped value is refused
    // without locking or writing anything. The last argument tells the user which company,
    // partner, holding or month the field belongs to.
    ExigeValoresNosCampos({{QStringLiteral("capital"), r.classificacao.capital},
                           {QStringLiteral("ativosext"), r.classificacao.ativosExt},
                           {QStringLiteral("RecBrutAnoAnt"), r.identificacao.recBrutaAnoAnt}},
                          QStringLiteral(" da empresa"));
    for (const SocioNovaEmpresa& s : r.socios)
        ExigeValoresNosCampos({{QStringLiteral("participacao"), s.percentual},
                               {QStringLiteral("capital"), s.valor},
                               {QStringLiteral("contribuicao"), s.contribuicao}},
                              QStringLiteral(" do sócio %1").arg(s.nome));
    for (const ParticipacaoNovaEmpresa& p : r.participacoes)
        ExigeValoresNosCampos({{QStringLiteral("faturamento_empresa"), p.faturamento},
                               {QStringLiteral("porcentual_empresa"), p.percentual}},
                              QStringLiteral(" da participação em %1").arg(p.empresa));
    for (const FaturamentoNovaEmpresa& m : r.faturamento)
        ExigeValoresNosCampos({{QStringLiteral("RecBruta"), m.valor}},
                              QStringLiteral(" de %1/%2").arg(m.mes, m.ano));
    // Everything from here to confirma stands or falls together; a throw in between leaves this
    // object uncommitted.
    Transacao t(db);
    // Companies are added one at a time: the CNPJ test below holds until the commit.
    if (MotorDe(db) == Motor::PostgreSQL)
        ExecutaSQL(db, QStringLiteral("LOCK TABLE empresas IN SHARE ROW EXCLUSIVE MODE"));
    // ColunasEmpresa also puts the CNPJ through SemPontuacao, so typing it with or without
    // punctuation finds the same registered company.
    const QString cnpj = SemPontuacao(r.identificacao.cnpj).trimmed();
    if (!r.semFins &&
        ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM empresas WHERE cnpj = ?"), {cnpj})
                .toInt() > 0)
        throw ErroBanco(MensagemCNPJRepetido());
    // Filled inside the company step through the lambda's reference and read by the later steps,
    // so that step must stay ahead of them.
    int codigo = 0;
    Passo(QStringLiteral("as atividades e naturezas jurídicas"),
          [&] { GravaCnaeECnj(db, r.classificacao); });
    Passo(QStringLiteral("a empresa"), [&] { codigo = InsereEmpresa(db, r, programa); });
    // For a semFins activity, partners and holdings left in the draft are not stored, although
    // their numbers were checked above.
    if (!r.semFins) {
        Passo(QStringLiteral("os sócios"), [&] { GravaSocios(db, codigo, r.socios); });
        Passo(QStringLiteral("as participações dos sócios"),
              [&] { GravaParticipacoes(db, codigo, r.participacoes); });
    }
    Passo(QStringLiteral("o responsável pela empresa"),
          [&] { GravaRepresentante(db, codigo, r.representante); });
    if (programa == Programa::Tervano)
        Passo(QStringLiteral("o faturamento dos meses anteriores"),
              [&] { GravaFaturamento(db, codigo, r.faturamento); });
    else
        Passo(QStringLiteral("a receita bruta do ano anterior"),
              [&] { GravaReceitaAnoAnterior(db, codigo, r.identificacao); });
    Passo(QStringLiteral("os estabelecimentos"), [&] { GravaEstabelecimentos(db, r); });
    // The commit comes after the last step, and the code is returned only once it has gone
    // through.
    t.confirma();
    return codigo;
}

bool FaturamentoDentroDoLimite(const QVector<qint64>& meses)
{
    // With more than twelve rows only the newest count: 15 rows start at index 3, which relies on
    // the oldest-first order. Fewer rows are taken as they are, and n then scales the limit.
    const qsizetype n = qMin<qsizetype>(meses.size(), 12);
    qint64 soma = 0;
    for (qsizetype i = meses.size() - n; i < meses.size(); ++i)
        soma += meses[i];
    // Compares soma / n * 12 with the limit without dividing, so no cent is lost to rounding.
    // Three months of 200,000.00 give 60,000,000 cents * 12 = 720,000,000 against 240,000,000 * 3
    // = 720,000,000, which passes; one cent more fails.
    return n == 0 || soma * 12 <= Centavos(2400000.0) * n;
}
