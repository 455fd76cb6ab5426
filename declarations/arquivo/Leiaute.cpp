#include "arquivo/Leiaute.h"

#include <stdexcept>

Campo CampoTexto(const QString& nome, int tamanho, CorteCampo corte)
{
    return {nome, TipoCampo::Texto, tamanho, 0, false, corte, {}};
}

Campo CampoCodigo(const QString& nome, int tamanho, CorteCampo corte)
{
    return {nome, TipoCampo::Codigo, tamanho, 0, false, corte, {}};
}

Campo CampoDigitos(const QString& nome, int tamanho, CorteCampo corte)
{
    return {nome, TipoCampo::Digitos, tamanho, 0, false, corte, {}};
}

Campo CampoNumero(const QString& nome, int tamanho, int casas)
{
    return {nome, TipoCampo::Numero, tamanho, casas, false, CorteCampo::Falha, {}};
}

Campo CampoData(const QString& nome)
{
    return {nome, TipoCampo::Data, 8, 0, true, CorteCampo::Falha, {}};
}

Campo CampoFixo(const QString& texto)
{
    return {{}, TipoCampo::Fixo, int(texto.size()), 0, false, CorteCampo::Falha, texto};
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

int Registro::camposComValor() const
{
    int n = 0;
    for (const Campo& c : campos)
        n += c.tipo != TipoCampo::Fixo;
    return n;
}

int Registro::largura() const
{
    int n = int(codigo.size());
    for (const Campo& c : campos)
        n += c.tamanho;
    return n;
}

const Registro& Leiaute::registro(const QString& codigo) const
{
    for (const Registro& r : registros)
        if (r.codigo == codigo)
            return r;
    throw std::out_of_range("registro desconhecido: " + codigo.toStdString());
}
