#include "PlanoEcd.h"

#include "core/banco/ExecutaSQL.h"

#include <QSqlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The opening-balances group, under the equity of the standard chart.
struct LinhaFixa {
    int n[5];
    const char* referencia;
};
constexpr LinhaFixa SaldosIniciais[] = {
    {{2, 4, 6, 0, 0}, ""}, {{2, 4, 6, 1, 0}, ""}, {{2, 4, 6, 1, 1}, "2.03.04.01.90"}};

bool MesmosNiveis(const ContaEcd& a, const int n[5])
{
    return std::equal(a.n, a.n + 5, n);
}

bool AntesPorNiveis(const ContaEcd& a, const ContaEcd& b)
{
    return std::lexicographical_compare(a.n, a.n + 5, b.n, b.n + 5);
}

QString Codigo(const int n[5], int zerados)
{
    QStringList partes;
    for (int i = 0; i < 5; ++i)
        partes << QString::number(i < 5 - zerados ? n[i] : 0);
    return partes.join(u'.');
}

} // namespace

int ContaEcd::nivel() const
{
    int nivel = 0;
    while (nivel < 5 && n[nivel] != 0)
        ++nivel;
    return nivel;
}

QString ContaEcd::codigoEcd() const
{
    return Codigo(n, 0);
}

QString ContaEcd::codigoSuperior() const
{
    const int nivel = this->nivel();
    return nivel <= 1 ? QString() : Codigo(n, 5 - nivel + 1);
}

QString ContaEcd::natureza() const
{
    switch (n[0]) {
    case 1:
        return u"01"_s;
    case 2:
        return n[1] == 4 ? u"03"_s : u"02"_s;
    case 3:
    case 4:
    case 5:
    case 7:
        return u"04"_s;
    }
    return {};
}

QString ContaEcd::niveisJuntos() const
{
    QString k;
    for (int v : n)
        k += QString::number(v);
    return k;
}

PlanoEcd PlanoEcd::Le(QSqlDatabase db, int empresa, VariantePlano variante)
{
    const CondicaoPlano condicao =
        CondicaoPlanoEmpresa(RegimeDoPrograma(Programa::Brevant), variante, empresa);
    QHash<int, QString> nomes, referencias;
    QSqlQuery nomesQ = ExecutaSQL(db,
                                  u"SELECT d.CodConta, d.NovaDescricao FROM PlanoLPSSDescricao d "
                                  u"JOIN planoLPSS p ON p.codigo = d.CodConta "
                                  u"WHERE d.CodEmpresa = ? AND p.Modificado = TRUE"_s,
                                  {empresa});
    while (nomesQ.next())
        nomes.insert(nomesQ.value(0).toInt(), nomesQ.value(1).toString());
    nomesQ.finish();
    // The company's own link first, when a standard one was left beside it.
    QSqlQuery refs =
        ExecutaSQL(db,
                   u"SELECT CodPlanoLPSS, NivelRef FROM RefPlanos WHERE CodEmpresa = ? OR "
                   u"CodEmpresa = 0 ORDER BY CodEmpresa"_s,
                   {empresa});
    while (refs.next())
        referencias.insert(refs.value(0).toInt(), refs.value(1).toString());
    refs.finish();

    PlanoEcd plano;
    QHash<int, int> substituida; // a standard row -> the company's row of the same levels
    QSqlQuery q =
        ExecutaSQL(db,
                   u"SELECT codigo, codempresa, N1, N2, N3, N4, N5, Descricao FROM planoLPSS "
                   u"WHERE "_s +
                       condicao.sql + u" ORDER BY N1, N2, N3, N4, N5, codempresa DESC, codigo"_s,
                   condicao.valores);
    while (q.next()) {
        ContaEcd c;
        c.codigo = q.value(0).toInt();
        for (int i = 0; i < 5; ++i)
            c.n[i] = q.value(2 + i).toInt();
        c.nome = nomes.value(c.codigo, q.value(7).toString());
        c.referencia = referencias.value(c.codigo);
        if (!plano.contas_.isEmpty() && MesmosNiveis(plano.contas_.constLast(), c.n)) {
            substituida.insert(c.codigo, plano.contas_.constLast().codigo);
            continue;
        }
        plano.contas_.append(c);
    }

    const bool temClasse3 =
        std::any_of(plano.contas_.cbegin(), plano.contas_.cend(),
                    [](const ContaEcd& c) { return c.n[0] == 3 && c.nivel() == 1; });
    if (temClasse3)
        for (const LinhaFixa& f : SaldosIniciais) {
            ContaEcd c;
            std::copy(f.n, f.n + 5, c.n);
            const auto lugar =
                std::lower_bound(plano.contas_.begin(), plano.contas_.end(), c, AntesPorNiveis);
            if (lugar != plano.contas_.end() && MesmosNiveis(*lugar, f.n))
                continue;
            c.nome = u"SALDOS INICIAIS"_s;
            c.referencia = QString::fromLatin1(f.referencia);
            c.fixa = true;
            plano.contas_.insert(lugar, c);
        }
    // The opening-balances account reports under 2.4.6.1.1.
    for (int i = 0; i < plano.contas_.size(); ++i) {
        const ContaEcd& c = plano.contas_.at(i);
        if (c.codigo != 0)
            plano.porCodigo_.insert(c.codigo, i);
        if (MesmosNiveis(c, SaldosIniciais[2].n))
            plano.porCodigo_.insert(ContaSaldosIniciais, i);
    }
    for (auto i = substituida.cbegin(); i != substituida.cend(); ++i)
        plano.porCodigo_.insert(i.key(), plano.porCodigo_.value(i.value()));
    return plano;
}

const ContaEcd* PlanoEcd::conta(int codigo) const
{
    const auto i = porCodigo_.constFind(codigo);
    return i == porCodigo_.cend() ? nullptr : &contas_.at(i.value());
}

QStringList PlanoEcd::semReferencia() const
{
    QStringList linhas;
    for (const ContaEcd& c : contas_)
        if (c.analitica() && c.referencia.isEmpty())
            linhas << c.codigoEcd() + u" - "_s + c.nome;
    return linhas;
}

QList<LinhaSped> LinhasPlano(const PlanoEcd& plano, const QDate& alteracao, const FormaPlano& forma)
{
    QList<LinhaSped> linhas;
    for (const ContaEcd& c : plano.contas()) {
        linhas.append(
            {forma.conta,
             {c.fixa ? QDate(2010, 1, 1) : alteracao, c.natureza(), c.analitica() ? u"A"_s : u"S"_s,
              c.nivel(), c.codigoEcd(), c.codigoSuperior(), c.nome}});
        if (!c.analitica())
            continue;
        if (!c.referencia.isEmpty()) {
            QVariantList campos{QString(), c.referencia};
            if (!forma.entidade.isEmpty())
                campos.prepend(forma.entidade);
            linhas.append({forma.referencia, campos});
        }
        if (!forma.aglutinacao.isEmpty())
            linhas.append({forma.aglutinacao, {QString(), c.codigoEcd()}});
    }
    return linhas;
}

void FalhasPlano(const PlanoEcd& plano, const FormaPlano& forma, EscritorArquivo& falhas)
{
    for (const ContaEcd& conta : plano.contas())
        if (conta.analitica() && conta.referencia.isEmpty())
            falhas.falha(forma.referencia, u"COD_CTA_REF"_s, conta.codigoEcd(),
                         u"conta sem referência ao plano referencial: "_s + conta.nome);
        else if (conta.natureza().isEmpty())
            falhas.falha(forma.conta, u"COD_NAT"_s, conta.codigoEcd(),
                         u"conta de grupo sem natureza"_s);
}
