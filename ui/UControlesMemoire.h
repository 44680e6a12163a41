// Controls that only hold their texts: the window's behaviour without a window, for the tests.
#pragma once

#include <string>
#include <vector>

#include "ui/UControles.h"

namespace torvanel {

// A box or a static text: both only hold their text.
template <typename TControle>
class TTexteMemoire : public TControle {
 public:
  explicit TTexteMemoire(std::string texte = "") : FTexte(std::move(texte)) {}
  std::string Texte() const override { return FTexte; }
  void DefinirTexte(const std::string& texte) override { FTexte = texte; }

 private:
  std::string FTexte;
};

using TEditMemoire = TTexteMemoire<TEdit>;
using TLabelMemoire = TTexteMemoire<TLabel>;

class TBoutonMemoire : public TBouton {
 public:
  void DefinirTexte(const std::string& texte) override { FTexte = texte; }
  void Activer(bool actif) override { FActif = actif; }
  void Choisir(bool choisi) override { FChoisi = choisi; }
  const std::string& Texte() const { return FTexte; }
  bool Actif() const { return FActif; }
  bool Choisi() const { return FChoisi; }

 private:
  std::string FTexte;
  bool FActif = true;
  bool FChoisi = false;
};

class TCheckBoxMemoire : public TCheckBox {
 public:
  bool Cochee() const override { return FCochee; }
  void Cocher(bool cochee) { FCochee = cochee; }

 private:
  bool FCochee = false;
};

class TMemoMemoire : public TMemo {
 public:
  void Effacer() override { FLignes.clear(); }
  void Ajouter(const std::string& ligne) override { FLignes.push_back(ligne); }
  void AjouterLignes(const std::vector<std::string>& lignes) override {
    FLignes.insert(FLignes.end(), lignes.begin(), lignes.end());
  }
  const std::vector<std::string>& Lignes() const { return FLignes; }

 private:
  std::vector<std::string> FLignes;
};

// Records each warning instead of showing it.
class TAvertissementsMemoire : public TBoiteAvertissement {
 public:
  void Avertir(const std::string& message) override { FMessages.push_back(message); }
  const std::vector<std::string>& Messages() const { return FMessages; }

 private:
  std::vector<std::string> FMessages;
};

// Records each question and gives the answer set beforehand.
class TQuestionsMemoire : public TBoiteQuestion {
 public:
  bool Demander(const std::string& question, const std::string& oui,
                const std::string& non) override {
    FQuestions.push_back(question + " [" + oui + "] [" + non + "]");
    return FReponse;
  }
  void Repondre(bool oui) { FReponse = oui; }
  const std::vector<std::string>& Questions() const { return FQuestions; }

 private:
  bool FReponse = false;
  std::vector<std::string> FQuestions;
};

}  // namespace torvanel
