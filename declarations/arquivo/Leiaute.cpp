/*
 * Builds the tables that describe a file's lines and answers questions about them. The builders
 * fill a Campo by position, in the order its members are declared, so moving a member there means
 * changing these lists too. Modifiers take a Campo by value and return the changed copy, so calls
 * nest, as in NasVersoes(Obrigatorio(CampoTexto(...)), 3).
 */
#include "Leiaute.h"

#include <stdexcept>

Campo CampoTexto(const QString& nome, int tamanho, CorteCampo corte)
{
    return {nome, TipoCampo::Texto, tamanho, 0, false, corte, {}, PreparoTexto::Nenhum, 0, 0};
}

Campo CampoCodigo(const QString& nome, int tamanho, CorteCampo corte)
{
    return {nome, TipoCampo::Codigo, tamanho, 0, false, corte, {}, PreparoTexto::Nenhum, 0, 0};
}

Campo CampoDigitos(const QString& nome, int tamanho, CorteCampo corte)
{
    return {nome, TipoCampo::Digitos, tamanho, 0, false, corte, {}, PreparoTexto::Nenhum, 0, 0};
}

Campo CampoNumero(const QString& nome, int tamanho, int casas)
{
    return {nome, TipoCampo::Numero,    tamanho, casas, false, CorteCampo::Falha,
            {},   PreparoTexto::Nenhum, 0,       0};
}

Campo CampoData(const QString& nome)
{
    // A date is required from the start, unlike the other builders' fields.
    return {nome, TipoCampo::Data, 8, 0, true, CorteCampo::Falha, {}, PreparoTexto::Nenhum, 0, 0};
}

Campo CampoNumeroCurto(const QString& nome, int casas)
{
    // Width 0 sets no limit on the text's length.
    Campo c = CampoNumero(nome, 0, casas);
    c.tipo = TipoCampo::NumeroCurto;
    return c;
}

Campo CampoPreparado(const QString& nome, int tamanho, PreparoTexto preparo)
{
    Campo c = CampoTexto(nome, tamanho);
    c.preparo = preparo;
    return c;
}

Campo CampoFixo(const QString& texto)
{
    return {{},
            TipoCampo::Fixo,
            int(texto.size()),
            0,
            false,
            CorteCampo::Falha,
            texto,
            PreparoTexto::Nenhum,
            0,
            0};
}

Campo CampoBrancos(int tamanho)
{
    return CampoFixo(QString(tamanho, u' '));
}

Campo Obrigatorio(Campo campo)
{
    campo.obrigatorio = true;
    return campo;
}

Campo NasVersoes(Campo campo, int desde, int ate)
{
    campo.desdeVersao = desde;
    campo.ateVersao = ate;
    return campo;
}

QList<Registro> RegistrosDaVersao(const QList<Registro>& registros, int versao)
{
    QList<Registro> daVersao;
    // A register stays in the list even when no field of it survives. With desde 3 and ate 5,
    // versions 3 and 5 keep the field and 6 drops it.
    for (const Registro& r : registros) {
        Registro v{r.codigo, {}, r.bloco};
        for (const Campo& c : r.campos)
            if ((c.desdeVersao == 0 || versao >= c.desdeVersao) &&
                (c.ateVersao == 0 || versao <= c.ateVersao))
                v.campos << c;
        daVersao << v;
    }
    return daVersao;
}

int Registro::camposComValor() const
{
    int n = 0;
    for (const Campo& c : campos)
        n += c.tipo != TipoCampo::Fixo;
    return n;
}

int Registro::largura() const
{
    // A code of 2 characters with fields of 8 and 14 gives 24.
    int n = int(codigo.size());
    for (const Campo& c : campos)
        n += c.tamanho;
    return n;
}

// The reference points into this layout's own list, so it must not outlive the layout or a change
// to registros.
const Registro& Leiaute::registro(const QString& codigo) const
{
    for (const Registro& r : registros)
        if (r.codigo == codigo)
            return r;
    throw std::out_of_range("registro desconhecido: " + codigo.toStdString());
}
