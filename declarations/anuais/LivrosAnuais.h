#pragma once

#include "core/programa/Programa.h"
#include "declarations/arquivo/EscritorArquivo.h"

#include <QSqlDatabase>
#include <optional>

// The yearly files of the books of a small firm: one line of 51 fields, each followed by ";".
enum class LivroAnual { Entradas, Saidas, Inventario };

// What differs between the programs: the regime flag of the entries read and the suffix of the
// file names.
struct PerfilLivrosAnuais {
    QString colunaRegime; // "SS" or "LP"
    QString sufixo;       // "SN" or "LP"
};
PerfilLivrosAnuais PerfilLivrosAnuaisDoPrograma(Programa programa);

// The kind of book of the dialog's hidden label ("ENT", "SAI", "INV").
std::optional<LivroAnual> LivroDoTipo(const QString& tipo);

struct PedidoLivroAnual {
    int empresa = 0;
    LivroAnual livro = LivroAnual::Entradas;
    QString ano, numeroLivro;
    PerfilLivrosAnuais perfil;
};

// The file, or the message that tells why there is none (a short state registration, no entry
// of the year); field failures are in the writer.
struct ResultadoLivroAnual {
    EscritorArquivo arquivo;
    QString aviso;
};
ResultadoLivroAnual GeraLivroAnual(QSqlDatabase db, const PedidoLivroAnual& pedido);

// "EntradaSN - " + company + ".txt", "SaídaSN - ...", "InventárioSN - ..." ("LP" in the
// presumed-profit programs).
QString NomeArquivoLivroAnual(LivroAnual livro, const QString& nomeEmpresa,
                              const PerfilLivrosAnuais& perfil);

Leiaute LeiauteLivroAnual();
