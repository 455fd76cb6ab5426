#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database (or of a value a builder cannot write), carrying the database's own
// description. The layer never shows it: it reaches the calling window.
class ErroBanco : public std::runtime_error {
public:
    explicit ErroBanco(const QString& descricao)
        : std::runtime_error(descricao.toStdString()), descricao_(descricao)
    {
    }
    const QString& descricao() const { return descricao_; }

private:
    QString descricao_;
};

// The text of a failed statement for the user: what failed, in Portuguese ("Não foi possível ler
// a tabela CLFNotasFiscais do banco de dados."), followed by the engine's own text.
QString DescricaoErroSQL(const QString& sql, const QString& erroMotor);
